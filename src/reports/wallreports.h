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
// then the free pairs of absent players, then the bye, which is played at no table.
std::vector<const TPair*> WallOrder(const TTurnir& turnir, int round);

// The round's pairs in WallOrder: table, then each player with his start number and his points
// before the round, the one who moves first on the left; the result between them. A bye reads
// "свободен" where the opponent would stand, an absent player "Отсутствует".
// With codes, a last column "Код" gives each board's.
TReportTable PairingsTable(const TTurnir& turnir, int round, const TBoardCode& code = nullptr);
// Every participant of the round's pairs alphabetically: start number, name, table, "1" when he
// moves first and "2" when second, and the opponent's start number ("своб." for the bye, "отс."
// for an absent player).
TReportTable WherePlaysTable(const TTurnir& turnir, int round);
// What the short words of WherePlaysTable mean.
QString MoveLegend();
