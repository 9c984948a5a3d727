#pragma once
// The scoring frame: the systems' rows and the choice among them, and the tiebreak
// priorities with their order and the first-round flag.
#include "app/frame.h"

class QCheckBox;
class QComboBox;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class TScoreSystems;
class TTurnir;

class TScoreFRM : public TFrame
{
    Q_OBJECT
public:
    explicit TScoreFRM(TTurnir& turnir, QWidget* parent = nullptr);

    // Shows the scoring system and the priorities as they are now.
    void RefreshLists();
    // Enables "Вверх" and "Вниз" for the selected priority.
    void OnIdle();

    QComboBox* cbScore() const { return FChooser; }
    QTreeView* lvRows() const { return FRows; }
    QTreeWidget* lvAvailable() const { return FAvailable; }
    QTreeView* lvSorted() const { return FSorted; }
    QToolButton* tbUp() const { return FUp; }
    QToolButton* tbDown() const { return FDown; }
    QCheckBox* cbFirstTour() const { return FFirstTour; }

private:
    void cbScoreClick(int index);
    void AvailableChanged(QTreeWidgetItem* item);
    void tbUpClick();
    void tbDownClick();
    int SelectedPriority() const;
    void SelectPriority(int row);
    void FillAvailable();

    TScoreSystems& FScore;
    QComboBox* FChooser;
    QTreeView* FRows;
    QTreeWidget* FAvailable;
    QTreeView* FSorted;
    QToolButton* FUp;
    QToolButton* FDown;
    QCheckBox* FFirstTour;
    bool FFilling = false;
};

