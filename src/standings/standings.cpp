#include "standings.h"

#include "model/numbertext.h"
#include "tournament/turnir.h"
#include "standings/comparison.h"
#include "standings/playerreport.h"

double PointsFromText(const QString& text)
{
    return IsFloatText(text) ? TextToFloat(text) : InvalidPoints;
}

TStandings::TStandings(TTurnir& turnir) : FTurnir(turnir)
{
    TShowPlayers& list = FTurnir.Standings();
    list.ItemFilter = [this](const TBaseClass* record) { return PlayersFilter(record); };
    list.PlayersCompare = [this](const TPlayer* a, const TPlayer* b) { return PlayersCompare(a, b); };
}

bool TStandings::PlayersFilter(const TBaseClass* record) const
{
    return static_cast<const TPlayer*>(record)->Tour == FShownTour;
}

int TStandings::PlayersCompare(const TPlayer* Item1, const TPlayer* Item2) const
{
    const TScoreSystems& score = FTurnir.Score();
    // The flag keeps the start's order before the first round. A one-round tournament stays
    // in round 1 after it is closed: its final standings are sorted all the same.
    const bool keepOrder = FTurnir.CurrentTour() <= 1 && score.GetSortedOnFirstTour() == 1 &&
                           Item1->Tour == 0 && Item2->Tour == 0;
    return ::PlayersCompare(Item1, Item2, score.ActivePriorities(), keepOrder);
}

void TStandings::SortAndNumerate()
{
    SortAndNumerate(FTurnir.TabIndex());
}

void TStandings::SortAndNumerate(int tour)
{
    FShownTour = tour;
    TShowPlayers& list = FTurnir.Standings();
    list.BeginUpdate();
    list.RefreshAll();
    list.Numerate();
    list.EndUpdate();
    FTurnir.Pairs().RefreshAll();
}

TEvaluation TStandings::Evaluation() const
{
    return TEvaluation(FTurnir.Pairs(), FTurnir.Standings(), FTurnir.Score());
}

void TStandings::CalculatePlayer2(TPlayer& APlayer, TPlayerReport* PRF) const
{
    Evaluation().CalculatePlayer2(APlayer, PRF);
}

void TStandings::CalculateNewIK()
{
    TShowPlayers& list = FTurnir.Standings();
    const TEvaluation evaluation = Evaluation();
    for (int i = 0; i < list.RowCount(); ++i)
        evaluation.CalculatePlayer2(*list.RowAs<TPlayer>(i), nullptr);
    list.RefreshItems();
}

bool TStandings::NewIKEnabled() const
{
    const int tab = FTurnir.TabIndex();
    return tab >= 0 && tab == FTurnir.Setup.TourCount;
}

std::unique_ptr<TPlayerReport> TStandings::MakePlayerReport(TPlayer& APlayer)
{
    auto report = std::make_unique<TPlayerReport>();
    report->PlayerFIO = APlayer.Player ? APlayer.Player->FIO : QString();
    report->SetRating(APlayer.Player ? APlayer.Player->Rating : 0);
    CalculatePlayer2(APlayer, report.get());
    FTurnir.Standings().RefreshItems();
    return report;
}

void TStandings::ToggleAbsent(TPlayer& APlayer)
{
    APlayer.Status = APlayer.Status == 1 ? 0 : 1;
    FTurnir.Standings().RefreshItems();
}
