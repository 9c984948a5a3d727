/*
 * Keeps a copy of a pair's players, their points before the round, the result, the set scores and
 * the table. The editor can then swap the sides, take the chosen result and table, or write the
 * copy back unchanged. The constructor takes the copy before anything is edited, and
 * MovePair(false) restores it.
 */
#include "pairedit.h"

#include "model/records.h"

#include <utility>

TPairEdit::TPairEdit(TPair& pair) : FPair(pair)
{
    MovePair(true);
}

int TPairEdit::ResultRow() const
{
    // Row 0 of the list is "Нет результата", so result index i sits at row i+1: FScore 2 shows as
    // row 3. Accept subtracts the 1 again, which turns row 0 into SetScore(-1).
    return FPair.HasResult() ? FPair.FScore + 1 : 0;
}

bool TPairEdit::ActiveScore() const
{
    return FPair.Active();
}

bool TPairEdit::CanChangePlayers() const
{
    // A pair that lacks either player has nothing to swap.
    return FPair.Active() && FPair.First && FPair.Second;
}

void TPairEdit::MovePair(bool apply)
{
    if (apply) {
        FFirst = FPair.First;
        FSecond = FPair.Second;
        FPoints1 = FPair.Points1;
        FPoints2 = FPair.Points2;
        FScore = FPair.FScore;
        FScore1 = FPair.Score1;
        FScore2 = FPair.Score2;
        FDiffSet = FPair.DiffSet;
        FTable = FPair.TableNum;
        return;
    }
    FPair.First = FFirst;
    FPair.Second = FSecond;
    FPair.Points1 = FPoints1;
    FPair.Points2 = FPoints2;
    FPair.SetScore(FScore);
    // Scores of an earlier result list, or left behind by "Нет результата", come back too.
    FPair.Score1 = FScore1;
    FPair.Score2 = FScore2;
    FPair.DiffSet = FDiffSet;
    FPair.TableNum = FTable;
}

void TPairEdit::ChangePlayers()
{
    if (!CanChangePlayers())
        return;
    Changed = true;
    // Players and points are swapped together so that each player keeps his own points before the
    // round. FScore is left as it is.
    std::swap(FPair.First, FPair.Second);
    std::swap(FPair.Points1, FPair.Points2);
}

void TPairEdit::Accept(int resultRow, const QString& tableText)
{
    // An inactive pair ignores the chosen row.
    if (ActiveScore())
        FPair.SetScore(resultRow - 1);
    bool ok = false;
    const int table = tableText.trimmed().toInt(&ok);
    // A text that is not an integer, or is negative, leaves the table as it was. "0" is taken.
    if (ok && table >= 0)
        FPair.TableNum = table;
}
