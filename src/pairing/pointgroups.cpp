/*
 * Copies each player's points, and whether num1 is below num2, so that candidate walks need not
 * read the records again.
 */
#include "pointgroups.h"

TPointGroups::TPointGroups(const std::vector<TPlayer*>& players, int rule)
    : FRule(rule), FPoints(players.size()), FUpper(players.size())
{
    for (std::size_t i = 0; i < players.size(); ++i) {
        FPoints[i] = players[i]->Points();
        FUpper[i] = players[i]->num1 < players[i]->num2;
    }
}
