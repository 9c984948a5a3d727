#pragma once
// The cross table as Swiss events publish it: a row a participant in the order of the standings
// after a round, a cell a round with the opponent's place, who moved first and the result from
// the row's side. Unlike the grid of every participant against every other it stays readable at
// any size.
#include "reporttable.h"

class TTurnir;

// "Турнирная таблица по местам", with " после тура " + round for a round above 0.
QString SwissCrossTableTitle(int round = 0);
// The last round whose standings exist, 0 for none.
int LastStandingsRound(const TTurnir& turnir);
// What a cell of the rounds says, under the title.
QString SwissCrossTableLegend(const TTurnir& turnir);
// Place, start number, name, rating, federation, a cell a round up to round (-1: the last round
// with standings), then points, КБ, ЗБ, РС of that round's standings, whose places order the rows.
// A cell is the opponent's place, "п" when the row's player moved first or "в" when second, and
// "+", "=" or "-"; under a scoring system whose points are not 1, ½ and 0 the points follow
// ("12п+3", "5в-1"), so that the cells of a row add up to its points. A bye is "+" (with its
// points), an absence or a round unpaired is blank, a game without a result shows no outcome.
TReportTable SwissCrossTable(const TTurnir& turnir, int round = -1);
