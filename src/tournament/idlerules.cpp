/*
 * Works out, from the tournament alone, which main-window commands are enabled or shown and what
 * two of them are captioned. It compares the selected tab T with the current round R. Tab i shows
 * the standings after i rounds.
 */
#include "idlerules.h"

#include "tournament/turnir.h"

int ShownPairsCount(const TTurnir& turnir)
{
    return turnir.Pairs().RowCount();
}

bool PairsFilled(const TTurnir& turnir)
{
    return turnir.Pairs().PairsFilled();
}

bool ShownStandingsAtLeast(const TTurnir& turnir, int count)
{
    return int(turnir.Standings().Group(turnir.TabIndex()).size()) >= count;
}

TCommandStates IdleRules(const TTurnir& turnir, const TIdleInputs& inputs)
{
    const int T = turnir.TabIndex();
    const int R = turnir.CurrentTour();
    const int N = int(turnir.Tabs().size());
    const bool F = PairsFilled(turnir);
    const int Q = ShownPairsCount(turnir);
    const bool C = turnir.Pairs().UnfinishedOnly();
    const int K = turnir.Setup.TourCount;

    TCommandStates s;
    // Pairs are made only on the tab just before the current round, with no pairs shown, the
    // unfinished-only filter off, and at least two standings records on that tab.
    s.MakePairs = Q == 0 && !C && T == R - 1 && ShownStandingsAtLeast(turnir, 2);
    s.StartTurnir = R == 0 && turnir.Players().RowCount() > 1;
    s.CloseTour = T == R - 1 && F && turnir.TourFinished.Value == 0;
    s.NotFinishedOnly = T + 1 == R || C;
    s.PrevTour = T >= 1 && T < N;
    // For example, with N = 4, tabs 0 and 1 always go forward, tab 2 goes forward only when every
    // shown pair is finished, and tab 3 never does.
    s.NextTour = T >= 0 && T < N - 1 && (T < N - 2 || F);
    s.NextTourCaption = T < N - 1 ? turnir.Tabs()[T + 1] : QStringLiteral("Следующий тур");
    s.TestVisible = s.AutoVisible = inputs.DebugMode;
    s.TestEnabled = Q > 0 && !F;
    s.StandingsReport = T > 0;
    s.PlayersList = turnir.Players().RowCount() >= 1;
    s.Protocols = T >= 0 && T <= K && Q > 0;
    s.PlayerReport = inputs.StandingsRowSelected;
    s.NewRating = turnir.StandingsOps().NewIKEnabled();
    s.ExportCatalog = s.NewRating && ShownStandingsAtLeast(turnir, 1);
    s.CancelTour = R > 0;
    // For example, R = 3 gives "Отменить 3-й тур".
    s.CancelTourCaption =
        R != 0 ? "Отменить " + QString::number(R) + "-й тур" : QStringLiteral("Отменить последний тур");
    return s;
}
