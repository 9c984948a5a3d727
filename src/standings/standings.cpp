/*
 * Ties the standings list to the pairs list, the scoring settings and the round state. The
 * constructor installs the filter, the shown group and the comparison into the list, so what the
 * list shows and how it sorts follow FShownTour and the current priority list. Placing numbers one
 * round's records taken from the whole collection, then refreshes both lists. Evaluations go
 * through a TEvaluation made afresh for each call, after which the list's items are refreshed to
 * show the new tiebreaks and ratings.
 */
#include "standings.h"

#include "model/numbertext.h"
#include "model/roundstate.h"
#include "rounds/scoresystems.h"
#include "rounds/showpairs.h"
#include "standings/places.h"
#include "standings/playerreport.h"
#include "standings/showplayers.h"

double PointsFromText(const QString& text)
{
    // Whatever IsFloatText rejects maps to InvalidPoints, so callers test one value instead of a
    // separate parse flag.
    return IsFloatText(text) ? TextToFloat(text) : InvalidPoints;
}

TStandings::TStandings(TShowPlayers& standings, TShowPairs& pairs, const TScoreSystems& score,
                       const TRoundState& rounds)
    : FList(standings), FPairs(pairs), FScore(score), FRounds(rounds)
{
    TShowPlayers& list = FList;
    list.ItemFilter = [this](const TBaseClass* record) { return PlayersFilter(record); };
    list.ShownGroup = [this] { return FShownTour; };
    list.MakePlayersCompare = [this] { return PlayersCompare(); };
}

bool TStandings::PlayersFilter(const TBaseClass* record) const
{
    return static_cast<const TPlayer*>(record)->Tour == FShownTour;
}

TPlayersCompare TStandings::PlayersCompare() const
{
    // The flag keeps the start's order before the first round. A one-round tournament stays
    // in round 1 after it is closed: its final standings are sorted all the same.
    const bool startKeepsOrder = FRounds.CurrentTour() <= 1 && FScore.GetSortedOnFirstTour() == 1;
    return TPlayersCompare(FScore.ActivePriorities(), startKeepsOrder);
}

void TStandings::SortAndNumerate()
{
    // The pairs tab of round r shows the standings after round r−1, so the first round's tab
    // places the start, round 0.
    SortAndNumerate(FPairs.ShownRound() - 1);
}

void TStandings::Place(int tour)
{
    std::vector<TPlayer*> round;
    // Taken from the whole collection by group, so the places do not depend on which round the
    // filter currently shows.
    for (TPlayer* record : TGroupRecords<TPlayer>(FList, tour))
        round.push_back(record);
    Numerate(StandingsOrder(round, PlayersCompare()));
}

void TStandings::SortAndNumerate(int tour)
{
    Place(tour);
    // Set after placing and before the refresh, because the filter and ShownGroup read it when the
    // rows are rebuilt.
    FShownTour = tour;
    // The rows take the order just placed: the records' new places decide their ties.
    FList.RefreshAll();
    FPairs.RefreshAll();
}

TEvaluation TStandings::Evaluation() const
{
    return TEvaluation(FPairs, FList, FScore);
}

void TStandings::CalculatePlayer2(TPlayer& APlayer, TPlayerReport* PRF) const
{
    Evaluation().CalculatePlayer2(APlayer, PRF);
}

void TStandings::CalculateNewIK()
{
    std::vector<TPlayer*> records;
    records.reserve(std::size_t(FList.RowCount()));
    for (int i = 0; i < FList.RowCount(); ++i)
        records.push_back(FList.RowAs<TPlayer>(i));
    Evaluation().CalculateRecords(records);
    FList.RefreshItems();
}

bool TStandings::NewIKEnabled() const
{
    const int after = FPairs.ShownRound() - 1;
    // For example, with 5 planned rounds, the pairs list showing round 6 gives after = 5 and
    // enables the button; ShownRound 0 gives −1, which is excluded.
    return after >= 0 && after == FRounds.PlannedTours();
}

std::unique_ptr<TPlayerReport> TStandings::MakePlayerReport(TPlayer& APlayer)
{
    auto report = std::make_unique<TPlayerReport>();
    report->PlayerFIO = APlayer.Player ? APlayer.Player->FIO : QString();
    report->SetRating(APlayer.Player ? APlayer.Player->Rating : 0);
    CalculatePlayer2(APlayer, report.get());
    FList.RefreshItems();
    return report;
}

void TStandings::ToggleAbsent(TPlayer& APlayer)
{
    // Status 1 becomes 0, and any other value becomes 1.
    APlayer.Status = APlayer.Status == 1 ? 0 : 1;
    FList.RefreshItems();
}
