#pragma once
// The participants of a tournament: their start order, start numbers and team numbers.
// The start numbers 1 … n are what pairs and standings records name in the tournament
// file, so every operation here leaves them in row order.
#include "model/listview.h"

class TAppHandle;
class TBrik;

// Which commands of the participants' tool bar are available.
struct TParticipantCommands
{
    bool Add = true;
    bool Edit = false;
    bool Delete = false;
    bool Up = false;
    bool Down = false;
    bool Shuffle = false;
};

class TParticipants
{
public:
    TParticipants(TListView& list, TAppHandle* handle);

    TListView& List() { return FList; }
    int GetPlayersCount() const { return FList.RowCount(); }

    int TeamCount() const { return FTeamCount; }
    void SetTeamCount(int n);
    // Row i gets team i + 1 for one team, else the rows are cut into FTeamCount equal runs.
    void SetTeamNumber();
    // Start numbers 1, 2, … in collection order.
    void Enumerate();
    // True when a participant's record line equals the player's: everything but the number agrees.
    bool BrikExists(const TBrik& brik) const;

    // The record of the row changes places with its neighbour and their start numbers; the
    // result is the record's new row (the row itself when it cannot move).
    int MoveUp(int row);
    int MoveDown(int row);
    // A uniformly random start order, numbered 1 … n.
    void Shuffle();
    // Sorts by the clicked column (from 0) and makes the new order the start order. A second
    // click on the column the director clicked last reverses it, whatever moved since.
    void ColumnClick(int column);
    // Drops the participant: the receiver first forgets the fixed pairs that name it.
    void Delete(TBrik* brik);
    // Numbers after someone else (the catalog) removed a participant.
    void Renumber();

    // The list's comparison: by start number, name, level or rating, in FSortDirection.
    int Compare(const TBaseClass* a, const TBaseClass* b) const;

    TParticipantCommands Commands(int currentRow, bool rowSelected) const;

private:
    int Swap(int row, int otherRow);
    // Rebuilds the collection in row order, so that the file lists the participants in
    // start order and Enumerate keeps the order the director set.
    void CollectionToRowOrder();

    TListView& FList;
    TAppHandle* FHandle;
    int FTeamCount = 1;
    // The column the director sorted by last, and its direction. Between clicks the list
    // itself stays ordered by start number, so that moves, refreshes and reports that sort
    // it cannot leave a column for the next click to reverse.
    int FClickedKey = 0;
    int FClickedDirection = 1;
};
