#pragma once
// The cross table as Swiss events publish it: a row a participant in the order of the latest
// standings, a cell a round with the opponent's place and the result from the row's side.
// Unlike the grid of every participant against every other it stays readable at any size.
#include "reporttable.h"

class TTurnir;

QString SwissCrossTableTitle();
// The last round whose standings exist, 0 for none.
int LastStandingsRound(const TTurnir& turnir);
// Place, name, rating, federation, a cell a round up to the last round with standings ("12+",
// "5=", "7-", "+" for a bye, blank when absent or unpaired; a game without a result shows the
// place alone), points, КБ, ЗБ, РС. Rows follow the places of that round's standings.
TReportTable SwissCrossTable(const TTurnir& turnir);
