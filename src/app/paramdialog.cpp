/*
 * Lets the user pick the report file format and edit three report numbers, writing them straight
 * into the TInteger values the dialog was given. The edits take only digits through the event
 * filter, each text change re-checks that all three are above zero to enable OK, and showEvent
 * reloads them from the values every time the dialog opens. The format choice takes effect at once
 * through the button group, whether the dialog then ends with OK or Cancel.
 */
#include "paramdialog.h"

#include "model/numbertext.h"
#include "model/savinglist.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Four digits hold every sensible width, height and card count; more would only overflow
// the number or ask for pages no printer takes.
constexpr int MaxDigits = 4;

} // namespace

TParamFM::TParamFM(TInteger& pageWidth, TInteger& lineHeight, TInteger& countCardSeries, QWidget* parent)
    : QDialog(parent), FPageWidth(pageWidth), FLineHeight(lineHeight), FCountCardSeries(countCardSeries)
{
    setWindowTitle("Параметры программы");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);

    auto* format = new QGroupBox("Формат файла отчета:", this);
    auto* formatLayout = new QGridLayout(format);
    rbWord = new QRadioButton("Word (*.doc, *.docx)", format);
    rbPdf = new QRadioButton("Acrobat Reader (*.pdf)", format);
    formatLayout->addWidget(rbWord, 0, 0);
    formatLayout->addWidget(rbPdf, 0, 1);
    rbWord->setChecked(true);
    auto* group = new QButtonGroup(this);
    // The button ids are the report modes, so idClicked hands rgReportModeClick a mode value
    // directly.
    group->addButton(rbWord, rmWord);
    group->addButton(rbPdf, rmPDF);
    connect(group, &QButtonGroup::idClicked, this, &TParamFM::rgReportModeClick);
    layout->addWidget(format);

    auto* numbers = new QGroupBox("Параметры отчетов", this);
    auto* numbersLayout = new QFormLayout(numbers);
    numbersLayout->setLabelAlignment(Qt::AlignLeft);
    const auto edit = [&](const QString& label) {
        auto* line = new QLineEdit(numbers);
        line->setMaxLength(MaxDigits);
        // Each edit sends its keys through this dialog's eventFilter and calls EditChange on every
        // text change.
        line->installEventFilter(this);
        connect(line, &QLineEdit::textChanged, this, &TParamFM::EditChange);
        numbersLayout->addRow(label, line);
        return line;
    };
    edPageWidth = edit("Ширина страницы (пкс)");
    edLineHeight = edit("Высота строки (пкс)");
    edCountCardSeries = edit("Кол-во рядов карточек");
    layout->addWidget(numbers);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton("OK", this);
    btnCancel = new QPushButton("Отмена", this);
    btnOK->setDefault(true);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TParamFM::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TParamFM::showEvent(QShowEvent* event)
{
    // Centred on the desktop, not over the main window.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // The values are reloaded on every show, so text left from a cancelled edit does not come back
    // the next time.
    edPageWidth->setText(QString::number(FPageWidth.Value));
    edLineHeight->setText(QString::number(FLineHeight.Value));
    edCountCardSeries->setText(QString::number(FCountCardSeries.Value));
    // Called directly so that OK matches the loaded values whether or not setText signalled a
    // change.
    EditChange();
    QDialog::showEvent(event);
}

bool TParamFM::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only typed characters are filtered, Backspace among them; keys that type nothing
        // (arrows, Delete) keep working.
        const bool typesCharacter = !text.isEmpty() && key->key() != Qt::Key_Delete;
        // A typed character passes only when it is a single digit, so "a" or "-" is swallowed and
        // the edits never hold a sign.
        if (typesCharacter && !(text.size() == 1 && text[0] >= '0' && text[0] <= '9'))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TParamFM::IsValidValues() const
{
    // Each edit is read through TextToInt; any value at or below 0 disables OK.
    for (const QLineEdit* line : {edPageWidth, edLineHeight, edCountCardSeries})
        if (TextToInt(line->text()) <= 0)
            return false;
    return true;
}

void TParamFM::EditChange()
{
    btnOK->setEnabled(IsValidValues());
}

void TParamFM::btnOKClick()
{
    FPageWidth.Value = TextToInt(edPageWidth->text());
    FLineHeight.Value = TextToInt(edLineHeight->text());
    const int cards = TextToInt(edCountCardSeries->text());
    // The card count falls back to 3 when the value read is not above 0.
    FCountCardSeries.Value = cards > 0 ? cards : 3;
    accept();
}

void TParamFM::rgReportModeClick(int item)
{
    // Any id other than rmPDF selects Word.
    ReportMode = item == rmPDF ? rmPDF : rmWord;
}
