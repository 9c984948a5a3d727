/*
 * A dialog for editing one pair. The two players' numbers, names and scores sit in selectable
 * labels, the table number is typed in an edit box, and the result is picked from a list. SetPair
 * wraps the pair in a TPairEdit that holds the working changes, and ViewPair copies that state
 * into the widgets. bbOkClick hands back the chosen row and table text, while reject calls
 * MovePair(false) unless the dialog is accepting. Keys from every child pass through eventFilter,
 * so the result list reads typed keys and Escape or Return act the same in any field. SetScores
 * comes before SetPair, or ViewPair finds no row to select beyond row 0.
 */
#include "paireditdialog.h"

#include "model/dialogservice.h"
#include "model/numbertext.h"
#include "model/records.h"

#include <algorithm>

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TPairEditFM::TPairEditFM(TDialogService& dialogs, QWidget* parent) : QDialog(parent), FDialogs(dialogs)
{
    setWindowTitle("Редактировать пару");
    // Each field is a framed, selectable label, recorded with its caption in FFields in creation
    // order; Field looks it up later by caption and occurrence.
    const auto field = [this](QFormLayout* form, const QString& caption) {
        auto* label = new QLabel(this);
        label->setMinimumWidth(60);
        label->setFrameShape(QFrame::StyledPanel);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, label);
        FFields.append({caption, label});
    };
    // Each side adds "Номер", its title and "Очки", so "Номер" and "Очки" occur twice: the first
    // side's come first.
    const auto side = [&](const QString& title) {
        auto* box = new QGroupBox(this);
        auto* form = new QFormLayout(box);
        field(form, "Номер");
        field(form, title);
        field(form, "Очки");
        return box;
    };
    auto* sides = new QHBoxLayout;
    sides->addWidget(side("Первый игрок"), 1);
    FChange = new QPushButton("<--->", this);
    FChange->setToolTip("Поменять местами");
    sides->addWidget(FChange, 0, Qt::AlignVCenter);
    sides->addWidget(side("Второй игрок"), 1);

    auto* round = new QFormLayout;
    field(round, "Тур");
    FTable = new QLineEdit(this);
    round->addRow("Стол", FTable);
    field(round, "Номер пары");
    FScores = new QListWidget(this);
    FScores->setMinimumHeight(140);
    round->addRow("Результат", FScores);
    FKeysText = new QLabel(this);
    round->addRow(FKeysText);

    FOk = new QPushButton("Принять", this);
    FCancel = new QPushButton("Отмена", this);
    // With auto-default off, Return is not taken by whichever button has focus, and FormKeyPress
    // decides what it does.
    FOk->setAutoDefault(false);
    FCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addLayout(round);
    layout->addLayout(buttons);

    connect(FChange, &QPushButton::clicked, this, &TPairEditFM::bbChangePlayersClick);
    connect(FOk, &QPushButton::clicked, this, &TPairEditFM::bbOkClick);
    connect(FCancel, &QPushButton::clicked, this, &TPairEditFM::reject);
    connect(FTable, &QLineEdit::textEdited, this, &TPairEditFM::edChange);
    connect(FScores, &QListWidget::itemClicked, this, &TPairEditFM::lbScoreClick);
    connect(FScores, &QListWidget::itemDoubleClicked, this, &TPairEditFM::lbScoreDblClick);
    // The form sees every key first, whichever field has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // A result is typed or chosen as soon as the editor opens.
    FScores->setFocus();
}

void TPairEditFM::SetScores(const QStringList& texts)
{
    FScores->clear();
    // Row 0 is always "Нет результата", so a list row is one more than an index into texts.
    FScores->addItem("Нет результата");
    FScores->addItems(texts);
}

void TPairEditFM::SetPair(TPair& pair)
{
    FEdit = std::make_unique<TPairEdit>(pair);
    ViewPair();
}

// Returns the player-th label with this caption, counting from 1. For example, Field("Очки", 2)
// skips the first side's "Очки" and returns the second; a caption that is not found gives nullptr.
QLabel* TPairEditFM::Field(const QString& caption, int player) const
{
    int seen = 0;
    for (const auto& [name, label] : FFields)
        if (name == caption && ++seen == player)
            return label;
    return nullptr;
}

QString TPairEditFM::FieldText(const QString& caption, int player) const
{
    // "Стол" is an edit box, not a label, so it is read from FTable.
    if (caption == "Стол")
        return FTable->text();
    const QLabel* label = Field(caption, player);
    return label ? label->text() : QString();
}

void TPairEditFM::ViewPair()
{
    const TPair& pair = FEdit->Pair();
    Field("Номер", 1)->setText(pair.Number1());
    Field("Первый игрок")->setText(pair.FIO1());
    Field("Очки", 1)->setText(pair.Scr1());
    Field("Номер", 2)->setText(pair.Number2());
    Field("Второй игрок")->setText(pair.FIO2());
    Field("Очки", 2)->setText(pair.Scr2());
    Field("Тур")->setText(QString::number(pair.Tour));
    FTable->setText(QString::number(pair.TableNum));
    Field("Номер пары")->setText(QString::number(pair.PairNum));
    // A result row past the end of the list, for example when SetScores has not been called, falls
    // back to row 0.
    FScores->setCurrentRow(FEdit->ResultRow() < FScores->count() ? FEdit->ResultRow() : 0);
    FChange->setEnabled(FEdit->CanChangePlayers());
}

void TPairEditFM::SetActiveScore(bool active)
{
    FScores->setEnabled(active);
}

void TPairEditFM::bbOkClick()
{
    if (!FEdit)
        return;
    // No selection counts as row 0, "Нет результата".
    FEdit->Accept(FScores->currentRow() < 0 ? 0 : FScores->currentRow(), FTable->text());
    // Set before accept, so any later reject on this dialog leaves the accepted pair in place.
    FAccepting = true;
    accept();
}

void TPairEditFM::bbChangePlayersClick()
{
    if (!FEdit)
        return;
    const int row = FScores->currentRow();
    FEdit->ChangePlayers();
    ViewPair();
    FScores->setCurrentRow(row); // the choice stays, read from the new first player's side
}

void TPairEditFM::edChange()
{
    if (FEdit)
        FEdit->Changed = true;
}

void TPairEditFM::lbScoreClick()
{
    if (FEdit)
        FEdit->Changed = true;
}

// A double click chooses the result and then acts like Return, which accepts only when "Принять"
// is enabled.
void TPairEditFM::lbScoreDblClick()
{
    lbScoreClick();
    FormKeyPress(Qt::Key_Return);
}

void TPairEditFM::FormKeyPress(int key)
{
    // With changes, Escape asks first, and "No" keeps the editor open.
    if (key == Qt::Key_Escape) {
        if (Changed() &&
            FDialogs.Ask("Отменить изменения?", "Подтверждение", TButtons::YesNo) != TAnswer::Yes)
            return;
        reject();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FOk->isEnabled()) {
        FOk->click();
    }
}

void TPairEditFM::reject()
{
    // However the window closes without "Принять", the pair is as it was.
    if (FEdit && !FAccepting)
        FEdit->MovePair(false);
    QDialog::reject();
}

void TPairEditFM::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!FPlace)
        return;
    // The pairs stand on the right of the main window: an editor opened over a row would
    // reach past the screen's edge.
    const QRect screen = this->screen()->availableGeometry();
    // The editor is kept inside the screen. For example, with a screen 1920 wide, a dialog 400
    // wide and FPlace x = 1700, x becomes min(1700, 1920 − 400) = 1520.
    const QSize size = frameGeometry().size();
    move(std::max(screen.left(), std::min(FPlace->x(), screen.right() + 1 - size.width())),
         std::max(screen.top(), std::min(FPlace->y(), screen.bottom() + 1 - size.height())));
}

// Handles keys that reach the dialog itself: Escape, Return and Enter go to FormKeyPress, and the
// rest to QDialog.
void TPairEditFM::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
        FormKeyPress(key);
    else
        QDialog::keyPressEvent(event);
}

bool TPairEditFM::ResultKeyPress(const QKeyEvent& event)
{
    // The texts exclude "Нет результата", so key.Index counts from the first real result. For
    // example, Index 0 selects row 1.
    QStringList texts;
    for (int row = 1; row < FScores->count(); ++row)
        texts.append(FScores->item(row)->text());
    const TResultKey key = FKeys.Press(event, texts);
    // A key that FKeys does not use returns false, and the key goes on to the list.
    if (key.Action == TKeyAction::None)
        return false;
    FKeysText->setText(key.Message);
    if (key.Action == TKeyAction::Chosen || key.Action == TKeyAction::Clear) {
        FScores->setCurrentRow(key.Index + 1);
        lbScoreClick();
    }
    return true;
}

bool TPairEditFM::eventFilter(QObject* watched, QEvent* event)
{
    // Typed results are read only in the result list, and only while it is enabled. Escape, Return
    // and Enter from any child then go to FormKeyPress and are consumed, so no field sees them.
    if (event->type() == QEvent::KeyPress && watched == FScores && FScores->isEnabled() &&
        ResultKeyPress(*static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            FormKeyPress(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
