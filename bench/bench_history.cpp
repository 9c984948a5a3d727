// The history bars: an undo and a redo of a result in a 1,000-player tournament, and what 500
// steps of its history hold beyond the tournament itself.
#include "model/listview.h"
#include "tournament/demotournament.h"
#include "tournament/roundlifecycle.h"
#include "tournament/tournamentdocument.h"
#include "tournament/turnir.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <malloc.h>
#include <random>

namespace {

constexpr int PlayerCount = 1000;

// Five rounds played and closed, the sixth paired and open, as at the board.
struct TOpenRound
{
    TOpenRound()
    {
        SetUpDemo(Turnir, {PlayerCount, 11, 3, QString(), 0});
        TRoundLifecycle rounds(Turnir);
        rounds.StartTurnir();
        std::mt19937 random(3);
        for (int n = 1; n <= 5; ++n)
            PlayDemoRound(Turnir, random);
        rounds.SetTour(Turnir.CurrentTour() - 1);
        rounds.MakePairs();
        for (TPair* pair : TGroupRecords<TPair>(Turnir.Pairs(), Turnir.CurrentTour()))
            if (pair->Second)
                Games.push_back(pair);
    }

    QTemporaryDir Dir;
    TTurnir Turnir;
    TTournamentDocument Document{Turnir, Dir.path()};
    std::vector<TPair*> Games;
};

void BM_UndoRedoResultOf1000Players(benchmark::State& state)
{
    TOpenRound round;
    round.Document.SetResult(*round.Games[0], 1, false);
    for (auto _ : state) {
        round.Document.History().undo();
        round.Document.History().redo();
    }
    // One iteration is an undo and a redo.
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_UndoRedoResultOf1000Players)->Unit(benchmark::kMillisecond);

// A result changed in a closed round, its standings made again: kept whole, taken back by
// reading the tournament's text.
void BM_UndoRedoClosedRoundResultOf1000Players(benchmark::State& state)
{
    TOpenRound round;
    TPair* game = nullptr;
    for (TPair* pair : TGroupRecords<TPair>(round.Turnir.Pairs(), 1))
        if (pair->Second && !game)
            game = pair;
    round.Document.SetResult(*game, game->FScore == 1 ? 2 : 1, true);
    for (auto _ : state) {
        round.Document.History().undo();
        round.Document.History().redo();
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_UndoRedoClosedRoundResultOf1000Players)->Unit(benchmark::kMillisecond);

// 500 steps: results entered at the board, every tenth step a change kept whole (a player
// absent from the next round).
void BM_500HistoryStepsOf1000Players(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TOpenRound round;
        const std::size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        TTurnir& t = round.Turnir;
        for (int step = 0; step < 500; ++step) {
            if (step % 10 == 9) {
                TPlayer* record =
                    t.Standings().GetPlayerByTour(t.Players().RowAs<TBrik>(step), t.CurrentTour() - 1);
                t.Change("Отсутствует", [&] { t.StandingsOps().ToggleAbsent(*record); });
            } else {
                round.Document.SetResult(*round.Games[step % round.Games.size()], step % 7, false);
            }
        }
        state.PauseTiming();
        state.counters["history_MB"] = double(mallinfo2().uordblks - before) / (1 << 20);
        state.counters["steps"] = round.Document.History().count();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_500HistoryStepsOf1000Players)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
