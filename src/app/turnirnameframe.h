#pragma once
// The tournament header: name, date, chief arbiter, place, mode and number of tables.
#include "app/frame.h"

class QDateEdit;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;
struct TTurnirSetup;

class TTurnirNameFRM : public TFrame
{
    Q_OBJECT
public:
    explicit TTurnirNameFRM(QWidget* parent = nullptr);

    QString GetTurnirName() const;
    void SetTurnirName(const QString& text);
    QString GetArbiter() const;
    void SetArbiter(const QString& text);
    // The locale's short date.
    QString GetTurnirDate() const;
    // Text that is no short date of the locale gives today.
    void SetTurnirDate(const QString& text);
    QString GetPlace() const;
    void SetPlace(const QString& text);
    int GetTableCount() const;
    void SetTableCount(int n);
    // The number of teams while team mode is chosen, else 1.
    int GetTeamCount() const;
    // Chooses team mode exactly when n > 1.
    void SetTeamCount(int n);
    // 0 individual, 1 pairs, 2 teams.
    int GetTurnirMode() const;
    // 1 chooses pairs, anything else individual.
    void SetTurnirMode(int mode);
    void Clear();

    void LoadFrom(const TTurnirSetup& setup);
    void StoreTo(TTurnirSetup& setup) const;

    QLineEdit* ledTurnirName = nullptr;
    QLineEdit* ledArbiter = nullptr;
    QDateEdit* ledTurnirDate = nullptr;
    QLineEdit* ledPlace = nullptr;
    QRadioButton* rgInd = nullptr;
    QRadioButton* rgPair = nullptr;
    QRadioButton* rgTeam = nullptr;
    QWidget* gbInd = nullptr;
    QWidget* gbPair = nullptr;
    QWidget* gbTeam = nullptr;
    QSpinBox* seTeamCount = nullptr;
    QSpinBox* seTableCount = nullptr;

private:
    // Enables the chosen mode's group and disables the two others.
    void ModeChanged();
};
