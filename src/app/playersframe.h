#pragma once
// The participants: their list in start order and the tool bar that orders it.
#include "app/frame.h"

#include <functional>

class QAction;
class QToolBar;
class QTreeView;
class TBrik;
class TListModel;
class TParticipants;

class TPlayersFRM : public TFrame
{
    Q_OBJECT
public:
    TPlayersFRM(TParticipants& participants, QWidget* parent = nullptr);

    int GetPlayersCount() const;
    void SetTeamCount(int n);
    // The row that has the focus, or -1.
    int CurrentRow() const;
    void SelectRow(int row);
    TBrik* SelectedBrik() const;
    void OnIdle();

    void tbDelClick();
    void tbUpClick();
    void tbDownClick();
    void tbShuffleClick();

    QToolBar* ToolBar = nullptr;
    QAction* tbAdd = nullptr;
    QAction* tbEdit = nullptr;
    QAction* tbDel = nullptr;
    QAction* tbUp = nullptr;
    QAction* tbDown = nullptr;
    QAction* tbShuffle = nullptr;
    QTreeView* lv = nullptr;

    // Asked before a participant is removed here: true when the catalog shows the player and
    // removes him itself by unchecking him.
    std::function<bool(TBrik*)> BrikDelete;
    // Runs a change of the participants as one step of the tournament's history.
    std::function<void(const QString& what, const std::function<void()>& change)> Change;

signals:
    // The number of participants changed.
    void PlayersChanged();

private:
    void Changed(const QString& what, const std::function<void()>& change);
    TParticipants& FParticipants;
    TListModel* FModel = nullptr;
};
