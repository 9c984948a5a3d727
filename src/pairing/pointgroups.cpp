#include "pointgroups.h"

TPointGroups::TPointGroups(const std::vector<TPlayer*>& players, int rule)
    : FPlayers(players), FRule(rule), FPoints(players.size()), FUpper(players.size())
{
    for (std::size_t i = 0; i < players.size(); ++i) {
        FPoints[i] = players[i]->Points();
        FUpper[i] = players[i]->num1 < players[i]->num2;
    }
}

QString TPointGroups::GroupText(int i) const
{
    QString text;
    Walk(
        i,
        [&](int j) {
            text += FPlayers[j]->Player->GetID();
            text += "\r\n";
            return false;
        },
        [&] { text += "*\r\n"; });
    return text;
}

void TPointGroups::GetPlayerPointGroup(int i) const
{
    FPlayers[i]->Group = GroupText(i);
}
