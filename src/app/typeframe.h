#pragma once
// The tournament type: the system, the pairing order and the number of rounds.
#include "app/frame.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
struct TTurnirSetup;

class TTypeFRM : public TFrame
{
    Q_OBJECT
public:
    explicit TTypeFRM(QWidget* parent = nullptr);

    // The number typed, or 2 when the text is no number.
    int GetTourCount() const;
    void SetTourCount(int n);
    int GetMakePairs() const;
    // An index outside the items chooses the first one.
    void SetMakePairs(int index);
    int GetTurnirType() const;
    void SetTurnirType(int index);
    void Clear();

    void LoadFrom(const TTurnirSetup& setup);
    void StoreTo(TTurnirSetup& setup) const;

    QGroupBox* gbMakePairs = nullptr;
    QGroupBox* gbTurnirType = nullptr;
    QButtonGroup* rgMakePairs = nullptr;
    QButtonGroup* rgTurnirType = nullptr;
    QLineEdit* Edit1 = nullptr;
};
