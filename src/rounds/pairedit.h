#pragma once
// What the pair editor does to its pair: remembers it, swaps its sides, and either takes the
// chosen result and table or puts back exactly what it remembered.
#include <QString>

class TBrik;
class TPair;

class TPairEdit
{
public:
    // Remembers the pair as it is (MovePair with apply = true).
    explicit TPairEdit(TPair& pair);

    TPair& Pair() const { return FPair; }
    // The result list's row of the pair's result: 0 is "Нет результата".
    int ResultRow() const;
    // Results can be chosen only for an active pair; sides swapped only in a game.
    bool ActiveScore() const;
    bool CanChangePlayers() const;

    // apply = true remembers the pair, false restores the remembered players, their points
    // before the round, the result and the table.
    void MovePair(bool apply);
    // "<--->": the sides of the pair itself change places, the players with their points
    // before the round; the result is read from the new first player's side on accepting.
    void ChangePlayers();
    // "Принять": the result of the list's row, and the table when the text is an integer >= 0.
    void Accept(int resultRow, const QString& tableText);

    // Something was edited: cancelling with Esc asks first.
    bool Changed = false;

private:
    TPair& FPair;
    TBrik* FFirst = nullptr;
    TBrik* FSecond = nullptr;
    double FPoints1 = 0, FPoints2 = 0;
    double FScore1 = 0, FScore2 = 0;
    int FDiffSet = 0;
    int FScore = -1;
    int FTable = 0;
};
