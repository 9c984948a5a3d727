#include "support/tournamentbuilder.h"

TBrik* TTournamentBuilder::AddPlayer(const QString& fio, double rating, const QString& federation)
{
    auto brik = std::make_unique<TBrik>();
    brik->CatalogNumber = FTurnir.Players().Count() + 1;
    brik->FIO = fio;
    brik->Rating = rating;
    brik->Federation = federation;
    TBrik* result = brik.get();
    FTurnir.Players().AddData(std::move(brik));
    return result;
}

TPair* TTournamentBuilder::AddPair(int tour, int first, int second, int score, int table)
{
    auto pair = std::make_unique<TPair>(&FTurnir);
    pair->Number = FTurnir.Pairs().Count();
    pair->Tour = tour;
    pair->SetFirstPlayer(first);
    pair->SetSecondPlayer(second);
    pair->TableNum = table;
    pair->SetScore(score);
    TPair* result = pair.get();
    FTurnir.Pairs().AddData(std::move(pair));
    return result;
}

TPair* TTournamentBuilder::AddFreePair(int tour, int player)
{
    TPair* pair = AddPair(tour, player, 0);
    pair->Status = 1;
    return pair;
}

TPlayer* TTournamentBuilder::AddStanding(int tour, int player, double points, double oldPoints, int status)
{
    auto record = std::make_unique<TPlayer>(&FTurnir, FTurnir.Standings().Count(), nullptr);
    record->SetPlayer(player);
    record->Tour = tour;
    record->FPoints = points;
    record->FOldPoints = oldPoints;
    record->Status = status;
    TPlayer* result = record.get();
    FTurnir.Standings().AddData(std::move(record));
    return result;
}
