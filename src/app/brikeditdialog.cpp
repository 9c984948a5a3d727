/*
 * Builds the player edit dialog and keeps it in step with a TBrikEditor, which holds the values
 * being edited and judges them. Edit calls SetPlayer, which loads the editor from the player, and
 * ShowEditor copies the editor into the widgets. Every change the user makes goes back into the
 * editor through ledChange, which then enables OK and shows the editor's problem text. Only
 * bbOKClick calls Apply to write the editor into the player, and only after Verify passes, then
 * accepts the dialog.
 */
#include "brikeditdialog.h"

#include "model/records.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QStringList FederationNames()
{
    return {"RUS", "LAT", "EST", "GER", "BLR", "USA"};
}

namespace {

// Each button's id is its index in items, so checkedId and button(id) use the list order as codes:
// in the level group, id 3 is the button captioned LevelName(3). The box is parented but not
// placed in any layout.
QGroupBox* RadioGroup(const QString& title, const QStringList& items, QButtonGroup* group, QWidget* parent,
                      bool vertical)
{
    auto* box = new QGroupBox(title, parent);
    // The cast gives both branches of the conditional the common type QBoxLayout, which the
    // operator needs.
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    return box;
}

} // namespace

TBrikEditFM::TBrikEditFM(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Редактировать игрока");
    setWindowFlag(Qt::Tool);
    ledNumber = new QLineEdit(this);
    ledNumber->setReadOnly(true);
    ledNumber->setFocusPolicy(Qt::NoFocus); // typing starts in "ФИО"
    ledFIO = new QLineEdit(this);
    ledRating = new QLineEdit(this);
    cbNewPlayer = new QCheckBox("Это новый игрок", this);
    cbFederation = new QComboBox(this);
    // Editable, so a federation missing from the list can be typed in.
    cbFederation->setEditable(true);
    cbFederation->addItems(FederationNames());
    rgSex = new QButtonGroup(this);
    rgLevel = new QButtonGroup(this);
    rgLeague = new QButtonGroup(this);

    auto* fields = new QFormLayout;
    fields->addRow("Номер", ledNumber);
    fields->addRow("ФИО", ledFIO);
    fields->addRow("Рейтинг", ledRating);
    fields->addRow(QString(), cbNewPlayer);
    fields->addRow("Федерация", cbFederation);
    auto* groups = new QHBoxLayout;
    groups->addWidget(RadioGroup("Пол", {"Муж.", "Жен."}, rgSex, this, true));
    QStringList levels;
    // Codes 0 to 6 become button ids 0 to 6, so FEditor.Level is used directly as an id.
    for (int code = 0; code <= 6; ++code)
        levels << LevelName(code);
    groups->addWidget(RadioGroup("Разряд", levels, rgLevel, this, true));
    groups->addWidget(RadioGroup("Лига", {"Высшая", "Первая"}, rgLeague, this, true));

    auto* buttons = new QDialogButtonBox(this);
    bbOK = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    bbOK->setDefault(true);
    buttons->addButton("Отмена", QDialogButtonBox::RejectRole);
    // accepted goes to bbOKClick rather than accept, so the dialog closes only when the values
    // pass Verify.
    connect(buttons, &QDialogButtonBox::accepted, this, &TBrikEditFM::bbOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    lbProblem = new QLabel(this);
    lbProblem->setStyleSheet("color: #b00000");
    lbProblem->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(groups);
    layout->addWidget(lbProblem);
    layout->addWidget(buttons);

    for (QLineEdit* edit : {ledFIO, ledRating})
        connect(edit, &QLineEdit::textChanged, this, &TBrikEditFM::ledChange);
    connect(cbFederation, &QComboBox::currentTextChanged, this, &TBrikEditFM::ledChange);
    for (QButtonGroup* group : {rgSex, rgLevel, rgLeague})
        connect(group, &QButtonGroup::idClicked, this, &TBrikEditFM::ledChange);
    // clicked comes only from the user, not from setChecked in ShowEditor, so filling the form
    // never toggles new-player mode.
    connect(cbNewPlayer, &QCheckBox::clicked, this, [this](bool checked) { SetNewPlayer(checked); });
}

void TBrikEditFM::ShowEditor()
{
    // FShowing makes ledChange return while the widgets are filled; otherwise each setText would
    // read a half-filled form back into the editor, for instance the new name with the previous
    // rating. The final call then checks the form once with every field set.
    FShowing = true;
    ledNumber->setText(FEditor.Number);
    ledFIO->setText(FEditor.FIO);
    ledRating->setText(FEditor.RatingText);
    cbNewPlayer->setChecked(FEditor.NewPlayer);
    // Sex, League and Level must be ids of their groups' buttons: 0 to 1, 0 to 1 and 0 to 6.
    rgSex->button(FEditor.Sex)->setChecked(true);
    rgLevel->button(FEditor.Level)->setChecked(true);
    rgLeague->button(FEditor.League)->setChecked(true);
    cbFederation->setCurrentText(FEditor.Federation);
    FShowing = false;
    ledChange();
}

void TBrikEditFM::ledChange()
{
    if (FShowing)
        return;
    FEditor.FIO = ledFIO->text();
    FEditor.RatingText = ledRating->text();
    // checkedId gives -1 when no button in the group is checked.
    FEditor.Sex = rgSex->checkedId();
    FEditor.Level = rgLevel->checkedId();
    FEditor.League = rgLeague->checkedId();
    FEditor.Federation = cbFederation->currentText();
    bbOK->setEnabled(FEditor.Verify());
    lbProblem->setText(FEditor.Problem());
    lbProblem->setVisible(!lbProblem->text().isEmpty());
}

void TBrikEditFM::SetPlayer(TBrik* player)
{
    FPlayer = player;
    FEditor.SetPlayer(*player);
    ShowEditor();
}

void TBrikEditFM::SetNewPlayer(bool newPlayer)
{
    // The typed values go into the editor first, so switching new-player mode keeps what was
    // typed; ShowEditor then shows whatever SetNewPlayer changed.
    ledChange();
    FEditor.SetNewPlayer(newPlayer);
    ShowEditor();
}

void TBrikEditFM::bbOKClick()
{
    // FPlayer stays null until SetPlayer, and OK does nothing until then.
    if (FPlayer && FEditor.Verify()) {
        FEditor.Apply(*FPlayer);
        accept();
    }
}

bool TBrikEditFM::Edit(TBrik* player, bool newPlayer)
{
    SetPlayer(player);
    // Applied after the player is loaded, so SetNewPlayer works on that player's values.
    if (newPlayer)
        SetNewPlayer(true);
    // Accepted comes only from the accept in bbOKClick; exec blocks until the dialog closes.
    return exec() == QDialog::Accepted;
}
