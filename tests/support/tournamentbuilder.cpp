/*
 * Appends participants, pairs and standings records straight to a tournament's own lists. Each
 * public method builds one record, fills its fields and hands ownership to the list through a
 * private Append overload, which returns the raw pointer so the test can keep it. Start numbers
 * and record numbers come from the lists' counts at the moment of the call. Records made in order
 * therefore get start numbers 1, 2, 3… and pair and standing numbers 0, 1, 2….
 */
#include "support/tournamentbuilder.h"

TBrik* TTournamentBuilder::AddPlayer(const QString& fio, double rating, const QString& federation,
                                     bool newPlayer)
{
    auto brik = std::make_unique<TBrik>();
    // The start number is one past the current count, so the third player added to an empty list
    // gets 3. AddNumberedPlayer sets its own number instead, with no check against the numbers
    // already given.
    brik->CatalogNumber = FTurnir.Players().Count() + 1;
    brik->FIO = fio;
    brik->Rating = rating;
    brik->Federation = federation;
    brik->NewPlayer = newPlayer;
    return Append(std::move(brik));
}

TBrik* TTournamentBuilder::AddNumberedPlayer(int catalogNumber, const QString& fio)
{
    auto brik = std::make_unique<TBrik>();
    brik->CatalogNumber = catalogNumber;
    brik->FIO = fio;
    return Append(std::move(brik));
}

TBrik* TTournamentBuilder::Append(std::unique_ptr<TBrik> brik)
{
    // The pointer is taken before the move: once AddData has the record, brik is empty and the
    // list owns it.
    TBrik* added = brik.get();
    FTurnir.Players().AddData(std::move(brik));
    return added;
}

TPair* TTournamentBuilder::AddPair(int tour, int first, int second, int score, int table)
{
    std::unique_ptr<TPair> pair = NewPair(tour);
    // Here the players are given by start number; the other overload sets the participant objects
    // themselves.
    pair->SetFirstPlayer(first);
    pair->SetSecondPlayer(second);
    pair->TableNum = table;
    return Append(std::move(pair), score);
}

TPair* TTournamentBuilder::AddPair(int tour, TBrik* first, TBrik* second, int score, int table, int status)
{
    std::unique_ptr<TPair> pair = NewPair(tour);
    pair->First = first;
    pair->Second = second;
    pair->TableNum = table;
    pair->Status = status;
    return Append(std::move(pair), score);
}

TPair* TTournamentBuilder::AddFreePair(int tour, int player)
{
    // A pair whose second is 0 and that has no result, with its status then set to 1.
    TPair* pair = AddPair(tour, player, 0);
    pair->Status = 1;
    return pair;
}

std::unique_ptr<TPair> TTournamentBuilder::NewPair(int tour)
{
    auto pair = std::make_unique<TPair>(&FTurnir);
    // The pair is numbered by the count before it is added, so pairs are numbered from 0 in the
    // order they are made.
    pair->Number = FTurnir.Pairs().Count();
    pair->Tour = tour;
    return pair;
}

TPair* TTournamentBuilder::Append(std::unique_ptr<TPair> pair, int score)
{
    // The score goes through SetScore before the pair joins the list; the default -1 leaves the
    // pair without a result.
    pair->SetScore(score);
    TPair* added = pair.get();
    FTurnir.Pairs().AddData(std::move(pair));
    return added;
}

TPlayer* TTournamentBuilder::AddStanding(int tour, int player, double points, double oldPoints, int status)
{
    // The record's index is the standings count, and its player is then set by start number rather
    // than passed as an object.
    auto record = std::make_unique<TPlayer>(&FTurnir, FTurnir.Standings().Count(), nullptr);
    record->SetPlayer(player);
    return Append(std::move(record), tour, points, oldPoints, status);
}

TPlayer* TTournamentBuilder::AddStanding(int tour, TBrik* player, double points, double oldPoints, int status)
{
    return Append(std::make_unique<TPlayer>(&FTurnir, FTurnir.Standings().Count(), player), tour, points,
                  oldPoints, status);
}

TPlayer* TTournamentBuilder::Append(std::unique_ptr<TPlayer> record, int tour, double points,
                                    double oldPoints, int status)
{
    record->Tour = tour;
    record->FPoints = points;
    record->FOldPoints = oldPoints;
    record->Status = status;
    TPlayer* added = record.get();
    FTurnir.Standings().AddData(std::move(record));
    return added;
}
