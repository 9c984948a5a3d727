#pragma once
// The scoring systems, the chosen system's result list and the tiebreak priorities.
#include "model/listview.h"

#include <QObject>
#include <QStringList>
#include <vector>

// One entry of the result list: its text ("4-1") and what it gives the side it is seen from.
struct TResultEntry
{
    QString Text;
    TScoreValue Value;
};

// An available priority: the user may switch it off.
struct TAvailablePriority
{
    TSorted* Priority = nullptr;
    bool Checked = true;
};

class TScoreSystems : public QObject
{
    Q_OBJECT
public:
    TScoreSystems();

    // Makes the built-in rows and the priorities once per run.
    void Initialize();
    // Empties the rows and the system names; the next Initialize makes them again.
    void Clear();
    bool Initialized() const { return FInitialized; }

    // The rows of every system, in the order that decides the result lists.
    TListView& Rows() { return FRows; }
    const TListView& Rows() const { return FRows; }
    // Distinct system names in the order of first appearance.
    const QStringList& SystemNames() const { return FNames; }
    int ItemIndex() const { return FItemIndex; }
    QString SystemName() const;
    // Chooses a system (an index outside the names chooses none) and rebuilds the list.
    void cbScoreClick(int index);
    void GetScore();
    void CurrentClear();
    bool ScoreFilter(const TBaseClass* row) const;

    const std::vector<TResultEntry>& Current() const { return FCurrent; }
    QStringList CurrentTexts() const;
    int SetCount() const { return FSetCount; }
    double MaxPoint() const { return FMaxPoint; }
    // Whether result index i names an entry of the current list: the one test of a pair's result.
    bool IsResult(int index) const { return index >= 0 && index < int(FCurrent.size()); }
    // The values of result index i for both players; false when i is outside the list.
    bool ScorePair(int index, TScoreValue& first, TScoreValue& second) const;

    // Priorities: the active list ordered by SortOrder, and the ones that may be switched off.
    TListView& Priorities() { return FSorted; }
    const TListView& Priorities() const { return FSorted; }
    const std::vector<TAvailablePriority>& Available() const { return FAvailable; }
    void SetAvailableChecked(int index, bool checked);
    bool SortedFilter(const TBaseClass* priority) const;
    // Swap with the neighbour shown above or below; the row moves with its priority.
    void MoveItemUp(int row);
    void MoveItemDown(int row);
    bool CanMoveUp(int row) const { return row > 0 && row < FSorted.RowCount(); }
    bool CanMoveDown(int row) const { return row >= 0 && row < FSorted.RowCount() - 1; }
    // Active priorities in order: what the standings comparison walks.
    std::vector<const TSorted*> ActivePriorities() const;

    // "Не применять к первому туру".
    int GetSortedOnFirstTour() const { return FSortFirstTour ? 1 : 0; }
    void SetSortedOnFirstTour(int value) { FSortFirstTour = value != 0; }

signals:
    // The result list was rebuilt.
    void ScoreChanged();

private:
    void MakeRows();
    void MakePriorities();
    void SwapOrder(int row, int otherRow);

    TListView FRows;
    QStringList FNames;
    int FItemIndex = -1;
    std::vector<TResultEntry> FCurrent;
    int FSetCount = 0;
    double FMaxPoint = 0;
    TListView FSorted;
    std::vector<TAvailablePriority> FAvailable;
    bool FSortFirstTour = true;
    bool FInitialized = false;
};
