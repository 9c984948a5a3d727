#pragma once
// The lists a director posts on the wall before a round: the pairs by table, and where every
// participant plays, alphabetically, for the wall next to the entrance.
#include "reporttable.h"

#include <functional>
#include <vector>

class TPair;

// The code a game's board has while its results are sent from the tables; empty for none.
using TBoardCode = std::function<QString(const TPair&)>;

class TTurnir;

// "Пары тура " + round, and "Где играет, тур " + round.
QString PairingsTitle(int round);
QString WherePlaysTitle(int round);

// The round's pairs in the order of the wall: games by table (those without one after them),
// then byes, then the free pairs of absent players.
std::vector<const TPair*> WallOrder(const TTurnir& turnir, int round);

// The round's games by the table they are played at (those without a table after them), then
// its byes, then its absent players, who play at no table: table, first player and his points
// before the round, the result, second player and his points.
// With codes, a last column "Код" gives each board's.
TReportTable PairingsTable(const TTurnir& turnir, int round, const TBoardCode& code = nullptr);
// Every participant of the round's pairs alphabetically, with his table and opponent.
TReportTable WherePlaysTable(const TTurnir& turnir, int round);
