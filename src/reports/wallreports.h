#pragma once
// The lists a director posts on the wall before a round: the pairs by table, and where every
// participant plays, alphabetically, for the wall next to the entrance.
#include "reporttable.h"

class TTurnir;

// "Пары тура " + round, and "Где играет, тур " + round.
QString PairingsTitle(int round);
QString WherePlaysTitle(int round);

// The round's games by the table they are played at (those without a table after them), then
// its byes, then its absent players, who play at no table: table, first player and his points
// before the round, the result, second player and his points.
TReportTable PairingsTable(const TTurnir& turnir, int round);
// Every participant of the round's pairs alphabetically, with his table and opponent.
TReportTable WherePlaysTable(const TTurnir& turnir, int round);
