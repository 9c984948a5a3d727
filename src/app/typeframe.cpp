/*
 * Edits the tournament's system, pairing order and number of rounds, and exchanges them with a
 * TTurnirSetup through LoadFrom and StoreTo. Each choice is a radio group built by ChoiceGroup,
 * whose button ids are the item positions, so the getters return checkedId as the index and the
 * setters go through Choose. The constructor ends with Clear, so both groups start on their first
 * item. The rounds field holds only up to three digits, and its text is read back as a number with
 * 2 as the fallback.
 */
#include "typeframe.h"

#include "tournament/turnir.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// One radio button per item, with the item's position as its id: three items get ids 0, 1 and 2.
// The group and the buttons are children of the box and are freed with it. The stretch keeps the
// buttons packed at the top.
QButtonGroup* ChoiceGroup(QGroupBox* box, const QStringList& items)
{
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    layout->addStretch(1);
    return group;
}

// An index outside the buttons checks button 0: with three buttons, both 3 and -1 check the first.
// The group is exclusive by default, so checking one button unchecks the previous one.
void Choose(QButtonGroup* group, int index)
{
    const int count = int(group->buttons().size());
    group->button(index >= 0 && index < count ? index : 0)->setChecked(true);
}

} // namespace

TTypeFRM::TTypeFRM(QWidget* parent) : TFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    gbMakePairs = new QGroupBox("Составление пар", this);
    rgMakePairs =
        ChoiceGroup(gbMakePairs, {"Первый-второй,...", "Первый-последний,...", "Первый-средний,..."});
    gbTurnirType = new QGroupBox("Система", this);
    rgTurnirType = ChoiceGroup(gbTurnirType, {"Швейцарская", "Круговая (опция неактивна)"});
    Edit1 = new QLineEdit(this);
    // Digits only: a mistyped count would otherwise be read as 2 rounds without a word.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,3}"), Edit1));
    auto* rounds = new QFormLayout;
    rounds->addRow("Количество туров", Edit1);
    // The pairing order takes the top half of the frame.
    layout->addWidget(gbMakePairs, 1);
    layout->addWidget(gbTurnirType);
    layout->addLayout(rounds);
    layout->addStretch(1);
    Clear();
}

int TTypeFRM::GetTourCount() const
{
    bool ok = false;
    // Trimming lets " 7 " read as 7. Empty text, which the validator allows, fails toInt and gives
    // 2.
    const int n = Edit1->text().trimmed().toInt(&ok);
    return ok ? n : 2;
}

void TTypeFRM::SetTourCount(int n)
{
    Edit1->setText(QString::number(n));
}

int TTypeFRM::GetMakePairs() const
{
    // checkedId is -1 only while nothing is checked. The constructor's Clear prevents that from
    // the start.
    return rgMakePairs->checkedId();
}

void TTypeFRM::SetMakePairs(int index)
{
    Choose(rgMakePairs, index);
}

int TTypeFRM::GetTurnirType() const
{
    return rgTurnirType->checkedId();
}

void TTypeFRM::SetTurnirType(int index)
{
    Choose(rgTurnirType, index);
}

// Only the two choices are reset. The rounds text keeps whatever it holds.
void TTypeFRM::Clear()
{
    SetMakePairs(0);
    SetTurnirType(0);
}

void TTypeFRM::LoadFrom(const TTurnirSetup& setup)
{
    SetTourCount(setup.TourCount);
    SetMakePairs(setup.PairSystem);
    SetTurnirType(setup.TurnirType);
}

void TTypeFRM::StoreTo(TTurnirSetup& setup) const
{
    setup.TourCount = GetTourCount();
    setup.PairSystem = GetMakePairs();
    setup.TurnirType = GetTurnirType();
}
