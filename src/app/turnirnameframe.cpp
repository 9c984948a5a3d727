/*
 * Edits the tournament's name, chief arbiter, date, place and table count, and its kind:
 * individual, pair, or team with a team count. LoadFrom fills the widgets from a TTurnirSetup, and
 * StoreTo writes them back, both through the Get and Set methods. Clear puts placeholder texts
 * back. Each kind's radio button enables its own panel, and only the team panel holds a field.
 */
#include "turnirnameframe.h"

#include "tournament/turnir.h"
#include "pairing/pairmaker.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TTurnirNameFRM::TTurnirNameFRM(QWidget* parent) : TFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    ledTurnirName = new QLineEdit(this);
    ledArbiter = new QLineEdit(this);
    ledTurnirDate = new QDateEdit(QDate::currentDate(), this);
    ledTurnirDate->setCalendarPopup(true);
    // The date is shown in the system locale's short format, the same format GetTurnirDate writes.
    ledTurnirDate->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    ledPlace = new QLineEdit(this);
    seTableCount = new QSpinBox(this);
    // The table count stays within 1 .. MaxTableCount and is 10 until a setup is loaded.
    seTableCount->setRange(1, MaxTableCount);
    seTableCount->setValue(10);
    fields->addRow("Название турнира", ledTurnirName);
    fields->addRow("Главный судья", ledArbiter);
    fields->addRow("Дата проведения", ledTurnirDate);
    fields->addRow("Место проведения", ledPlace);
    fields->addRow("Количество столов", seTableCount);
    layout->addLayout(fields);

    auto* modes = new QGroupBox("Тип турнира", this);
    auto* modesLayout = new QVBoxLayout(modes);
    rgInd = new QRadioButton("Индивидуальный", modes);
    rgPair = new QRadioButton("Парный", modes);
    rgTeam = new QRadioButton("Командный (опция неактивна)", modes);
    // The user cannot click the team button, but SetTeamCount can still check it.
    rgTeam->setEnabled(false);
    gbInd = new QWidget(modes);
    gbPair = new QWidget(modes);
    gbTeam = new QWidget(modes);
    auto* teamLayout = new QFormLayout(gbTeam);
    teamLayout->setContentsMargins(24, 0, 0, 0);
    seTeamCount = new QSpinBox(gbTeam);
    // The spin box clamps any value to 2 .. 16.
    seTeamCount->setRange(2, 16);
    seTeamCount->setValue(2);
    teamLayout->addRow("Количество команд", seTeamCount);
    for (auto [radio, group] :
         {std::pair<QRadioButton*, QWidget*>{rgInd, gbInd}, {rgPair, gbPair}, {rgTeam, gbTeam}}) {
        modesLayout->addWidget(radio);
        modesLayout->addWidget(group);
        // Each switch toggles two buttons, so ModeChanged runs twice; it reads all three states,
        // so the result is the same either way.
        connect(radio, &QRadioButton::toggled, this, &TTurnirNameFRM::ModeChanged);
    }
    layout->addWidget(modes);
    layout->addStretch(1);
    rgInd->setChecked(true);
    // Called directly too, so the panels' states are set at construction.
    ModeChanged();
}

void TTurnirNameFRM::ModeChanged()
{
    gbInd->setEnabled(rgInd->isChecked());
    gbPair->setEnabled(rgPair->isChecked());
    gbTeam->setEnabled(rgTeam->isChecked());
}

QString TTurnirNameFRM::GetTurnirName() const
{
    return ledTurnirName->text();
}

void TTurnirNameFRM::SetTurnirName(const QString& text)
{
    ledTurnirName->setText(text);
}

QString TTurnirNameFRM::GetArbiter() const
{
    return ledArbiter->text();
}

void TTurnirNameFRM::SetArbiter(const QString& text)
{
    ledArbiter->setText(text);
}

QString TTurnirNameFRM::GetTurnirDate() const
{
    return QLocale().toString(ledTurnirDate->date(), QLocale::ShortFormat);
}

void TTurnirNameFRM::SetTurnirDate(const QString& text)
{
    const QDate date = ReadTurnirDate(text);
    // Text that ReadTurnirDate cannot turn into a valid date gives today.
    ledTurnirDate->setDate(date.isValid() ? date : QDate::currentDate());
}

QString TTurnirNameFRM::GetPlace() const
{
    return ledPlace->text();
}

void TTurnirNameFRM::SetPlace(const QString& text)
{
    ledPlace->setText(text);
}

int TTurnirNameFRM::GetTableCount() const
{
    return seTableCount->value();
}

void TTurnirNameFRM::SetTableCount(int n)
{
    seTableCount->setValue(n);
}

int TTurnirNameFRM::GetTeamCount() const
{
    // Any other kind gives 1, whatever the spin box holds: with Индивидуальный checked and 5 teams
    // set, the result is 1.
    return rgTeam->isChecked() && seTeamCount->value() > 1 ? seTeamCount->value() : 1;
}

void TTurnirNameFRM::SetTeamCount(int n)
{
    // The spin box clamps, so n = 1 shows 2; a team kind then falls back to individual.
    seTeamCount->setValue(n);
    if (n > 1)
        rgTeam->setChecked(true);
    else if (rgTeam->isChecked())
        rgInd->setChecked(true);
}

int TTurnirNameFRM::GetTurnirMode() const
{
    // 0 is individual, 1 pair and 2 team.
    return rgPair->isChecked() ? 1 : rgTeam->isChecked() ? 2 : 0;
}

// Any mode other than 1, team included, selects individual; only SetTeamCount checks the team
// button.
void TTurnirNameFRM::SetTurnirMode(int mode)
{
    (mode == 1 ? rgPair : rgInd)->setChecked(true);
}

void TTurnirNameFRM::Clear()
{
    // The table count and the team count keep their values.
    SetTurnirName("Название турнира");
    SetArbiter("Фамилия И.О.");
    ledTurnirDate->setDate(QDate::currentDate());
    SetPlace("Место проведения");
    rgInd->setChecked(true);
}

void TTurnirNameFRM::LoadFrom(const TTurnirSetup& setup)
{
    SetTurnirName(setup.Name);
    SetArbiter(setup.Arbiter);
    // A setup with an invalid date shows today.
    ledTurnirDate->setDate(setup.Date.date().isValid() ? setup.Date.date() : QDate::currentDate());
    SetPlace(setup.Place);
    SetTableCount(setup.TableCount);
    SetTurnirMode(setup.TurnirMode);
    // Runs after SetTurnirMode, so a team count above 1 makes the kind team whatever mode is
    // stored, and a count of 1 turns team back to individual.
    SetTeamCount(setup.TeamCount);
}

void TTurnirNameFRM::StoreTo(TTurnirSetup& setup) const
{
    setup.Name = GetTurnirName();
    setup.Arbiter = GetArbiter();
    // Only the date part is stored, with a null QTime.
    setup.Date = QDateTime(ledTurnirDate->date(), QTime());
    setup.Place = GetPlace();
    setup.TableCount = GetTableCount();
    setup.TurnirMode = GetTurnirMode();
    setup.TeamCount = GetTeamCount();
}
