#pragma once
// The player report on paper: a page per player with every round's opponent, who moved first,
// the result in sets, the points and the change of the rating coefficient.
#include "pagedreports.h"

class TPlayer;
class TPlayerReport;
class TTurnir;

// "Отчет по турниру об игроке " + name, and the document of every player's cards.
QString PlayerCardTitle(const TPlayer& record);
QString AllPlayerCardsTitle();

// The card of a record from its report, shown (its totals line made): the report's four lines
// with the start number, the place and the change of the rating over the report's list, with the
// opponent's start number and the order of move of the round's game beside each round.
TReportPage PlayerCard(const TTurnir& turnir, const TPlayer& record, const TPlayerReport& report);
