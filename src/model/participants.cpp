/*
 * Keeps the participant list's start numbers, team numbers and collection order in step with its
 * visible rows. Moves, shuffles and column sorts change the row order, renumber the participants
 * 1, 2, … in that order, and then rebuild the collection to match. They finish with the list
 * sorted by start number ascending. Compare gives the list its ordering from the list's own sort
 * key and direction. Batches run between BeginUpdate and EndUpdate.
 */
#include "participants.h"

#include "model/messages.h"
#include "model/records.h"

#include <chrono>
#include <random>

TParticipants::TParticipants(TListView& list, TAppHandle* handle) : FList(list), FHandle(handle)
{
    // The list sorts through Compare, which reads FSortKey and FSortDirection at call time.
    FList.OnCompare = [this](const TBaseClass* a, const TBaseClass* b) { return Compare(a, b); };
}

void TParticipants::SetTeamCount(int n)
{
    FTeamCount = n;
    SetTeamNumber();
}

void TParticipants::SetTeamNumber()
{
    const int m = FList.RowCount();
    const int teams = FTeamCount > 1 ? FTeamCount : 1;
    // The rows are split into teams of equal size, rounded up. For example, 10 rows and 3 teams
    // give a size of 4: rows 0–3 form team 1, rows 4–7 team 2 and rows 8–9 team 3.
    const int size = (m + teams - 1) / teams;
    bool changed = false;
    for (int i = 0; i < m; ++i) {
        // With a team count of 1 or less, each row gets its own team number.
        const int team = teams == 1 ? i + 1 : i / size + 1;
        changed = changed || FList.RowAs<TBrik>(i)->Team != team;
        FList.RowAs<TBrik>(i)->Team = team;
    }
    // The window gives every resize a team count: rows that stay as they were are not redrawn.
    if (changed)
        FList.RefreshItems();
}

void TParticipants::Enumerate()
{
    // Numbers every item of the collection, filtered out or not, from 1 in collection order.
    for (int i = 0; i < FList.Count(); ++i)
        FList.ItemAs<TBrik>(i)->CatalogNumber = i + 1;
    FList.KeysChanged();
}

bool TParticipants::BrikExists(const TBrik& brik) const
{
    // Two participants match only when their whole record lines are equal.
    const QString line = brik.WriteString();
    for (const TBrik* participant : TRecords<TBrik>(FList))
        if (participant->WriteString() == line)
            return true;
    return false;
}

int TParticipants::MoveUp(int row)
{
    // A row outside the range comes back unchanged.
    return row > 0 && row < FList.RowCount() ? Swap(row, row - 1) : row;
}

int TParticipants::MoveDown(int row)
{
    return row >= 0 && row < FList.RowCount() - 1 ? Swap(row, row + 1) : row;
}

int TParticipants::Swap(int row, int otherRow)
{
    TBrik* moved = FList.RowAs<TBrik>(row);
    TBrik* other = FList.RowAs<TBrik>(otherRow);
    std::swap(moved->CatalogNumber, other->CatalogNumber);
    // The numbers were in row order, so ordering the rows by number swaps the two rows.
    FList.BeginUpdate();
    FList.FSortKey = 1;
    FList.FSortDirection = 1;
    FList.Sort();
    // Rebuilds the collection in the sorted row order, then recomputes teams for the new order.
    CollectionToRowOrder();
    SetTeamNumber();
    FList.RefreshItems();
    FList.EndUpdate();
    // Returns the row where the moved participant now sits.
    return FList.IndexOfData(moved);
}

void TParticipants::CollectionToRowOrder()
{
    std::vector<TBaseClass*> rows;
    for (int i = 0; i < FList.RowCount(); ++i)
        rows.push_back(FList.Row(i));
    if (int(rows.size()) != FList.Count())
        return; // a filtered list keeps its collection as it is
    FList.BeginUpdate();
    // Extracting every row and adding it back leaves the collection in row order.
    std::vector<std::unique_ptr<TBaseClass>> taken;
    for (TBaseClass* data : rows)
        taken.push_back(FList.Extract(data));
    for (auto& data : taken)
        FList.AddData(std::move(data));
    FList.EndUpdate();
}

void TParticipants::Shuffle()
{
    FList.BeginUpdate();
    std::vector<std::unique_ptr<TBaseClass>> rest;
    while (FList.Count() > 0)
        rest.push_back(FList.Extract(FList.Item(0)));
    // Seeded from the clock, so every shuffle differs.
    std::mt19937 random(unsigned(std::chrono::system_clock::now().time_since_epoch().count()));
    FList.FSortKey = 1;
    while (!rest.empty()) {
        std::uniform_int_distribution<size_t> pick(0, rest.size() - 1);
        const size_t index = pick(random);
        std::unique_ptr<TBaseClass> data = std::move(rest[index]);
        rest.erase(rest.begin() + std::ptrdiff_t(index));
        // Numbers follow the order of the draw, so sorting by number puts the rows in the drawn
        // order.
        static_cast<TBrik*>(data.get())->CatalogNumber = FList.Count() + 1;
        FList.AddData(std::move(data));
    }
    FList.Sort();
    FList.RefreshItems();
    // Both keys are reset, so the next column click starts from an unsorted state.
    FList.FSortKey = 0;
    FClickedKey = 0;
    FList.EndUpdate();
}

void TParticipants::ColumnClick(int column)
{
    FList.BeginUpdate();
    // Brings back the key and direction of the last column click, since between clicks the list
    // sorts by number.
    FList.FSortKey = FClickedKey;
    FList.FSortDirection = FClickedDirection;
    FList.ColumnClick(column);
    FClickedKey = FList.FSortKey;
    FClickedDirection = FList.FSortDirection;
    SetTeamNumber();
    // Renumbers in the new row order, so the following sort by number keeps this order.
    for (int i = 0; i < FList.RowCount(); ++i)
        FList.RowAs<TBrik>(i)->CatalogNumber = i + 1;
    CollectionToRowOrder();
    FList.FSortKey = 1;
    FList.FSortDirection = 1;
    FList.RefreshItems();
    FList.EndUpdate();
}

void TParticipants::Delete(TBrik* brik)
{
    if (!brik)
        return;
    // The handle is told while the participant is still in the list.
    if (FHandle)
        FHandle->WMPlayerDelete(brik);
    FList.RemoveData(brik);
    // Closes the gap in the start numbers.
    Renumber();
}

void TParticipants::Renumber()
{
    Enumerate();
    FList.RefreshAll();
}

int TParticipants::Compare(const TBaseClass* a, const TBaseClass* b) const
{
    const auto* x = static_cast<const TBrik*>(a);
    const auto* y = static_cast<const TBrik*>(b);
    auto order = [](auto u, auto v) { return u < v ? -1 : (v < u ? 1 : 0); };
    int result = 0;
    switch (FList.FSortKey) {
    case 1:
        result = order(x->CatalogNumber, y->CatalogNumber);
        break;
    case 3:
        result = x->FIO.compare(y->FIO);
        break;
    case 4:
        result = order(x->Level, y->Level);
        break;
    case 5:
        result = order(x->Rating, y->Rating);
        break;
    // Any other key, 0 among them, treats the items as equal whatever the direction.
    default:
        return 0;
    }
    return result * FList.FSortDirection;
}

TParticipantCommands TParticipants::Commands(int currentRow, bool rowSelected) const
{
    const int rows = FList.RowCount();
    TParticipantCommands commands;
    // Uses the same range checks as MoveUp and MoveDown.
    commands.Up = currentRow > 0 && currentRow < rows;
    commands.Down = currentRow >= 0 && currentRow < rows - 1;
    commands.Shuffle = rows > 0;
    commands.Edit = commands.Delete = rowSelected;
    return commands;
}
