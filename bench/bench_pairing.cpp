// The pairing bars: one round of 1000 players in round 11, an infeasible round of 60 players
// (and, beside it, the plain exhaustive search on smaller infeasible rounds), and 300 pairs
// seated at 300 tables in round 5.
#include "tournament/turnir.h"
#include "pairing/pairmaker.h"
#include "pairing/tableassignment.h"
#include "referencepairing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// A tournament played by the engine itself with random results, round by round.
class TSimulation
{
public:
    // Each player gets catalog number i and a round-0 standings record with zero points, so the
    // first pairing has standings to work from.
    TSimulation(int players, int tableCount, unsigned seed) : FRandom(seed)
    {
        Turnir.Setup.TableCount = tableCount;
        for (int i = 1; i <= players; ++i) {
            auto brik = std::make_unique<TBrik>();
            brik->CatalogNumber = i;
            brik->FIO = "Игрок " + QString::number(i);
            Turnir.Players().AddData(std::move(brik));
        }
        for (int i = 0; i < players; ++i)
            AddStanding(Turnir.Players().RowAs<TBrik>(i), 0, 0, 0);
    }

    // Pairs round n and closes it with random results.
    void PlayRound(int n)
    {
        // The current round is set before MakePairs, which pairs only that round; the report is
        // then emptied so that it holds only what later pairings add.
        Turnir.SetCurrentTour(n);
        Turnir.MakePairs();
        Turnir.ReportPair = {};
        std::vector<std::pair<double, TPlayer*>> next;
        for (TPair* pair : TRecords<TPair>(Turnir.Pairs())) {
            if (pair->Tour != n)
                continue;
            // A game gives the first player 0, ½ or 1 with equal odds: the draw of 0 to 2 is
            // halved. A player without an opponent always gets 1, and the second player gets what
            // remains of 1.
            const double first =
                pair->Second ? double(std::uniform_int_distribution<int>(0, 2)(FRandom)) / 2 : 1;
            // Each new record carries the points before the round and its result, and is keyed by
            // the new total for sorting.
            next.emplace_back(pair->Points1 + first, NewStanding(pair->First, n, pair->Points1, first));
            if (pair->Second)
                next.emplace_back(pair->Points2 + 1 - first,
                                  NewStanding(pair->Second, n, pair->Points2, 1 - first));
        }
        // The new records are added in descending order of total, with ties kept in pair order, so
        // each round's standings arrive already ordered by points.
        std::stable_sort(next.begin(), next.end(), [](auto& a, auto& b) { return a.first > b.first; });
        for (auto& entry : next)
            Turnir.Standings().AddData(std::unique_ptr<TPlayer>(entry.second));
    }

    // Takes the pairs of round n out again.
    void Undo(int n)
    {
        // The loop walks backwards, so removing a pair never shifts an index it has still to
        // visit.
        for (int i = Turnir.Pairs().Count() - 1; i >= 0; --i)
            if (Turnir.Pairs().ItemAs<TPair>(i)->Tour == n)
                Turnir.Pairs().RemoveData(Turnir.Pairs().Item(i));
        Turnir.ReportPair = {};
    }

    TTurnir Turnir;

private:
    TPlayer* NewStanding(TBrik* player, int tour, double old, double points)
    {
        // The caller takes ownership of this raw record, and the position given to it here is 0.
        auto* record = new TPlayer(&Turnir, 0, player);
        record->Tour = tour;
        record->FOldPoints = old;
        record->FPoints = points;
        return record;
    }
    void AddStanding(TBrik* player, int tour, double old, double points)
    {
        Turnir.Standings().AddData(std::unique_ptr<TPlayer>(NewStanding(player, tour, old, points)));
    }

    std::mt19937 FRandom;
};

void BM_PairRound11Of1000Players(benchmark::State& state)
{
    // Ten rounds are played and closed first. Each iteration then pairs round 11 and removes it
    // again, so every iteration pairs the same position.
    TSimulation simulation(1000, MaxTableCount, 11);
    for (int n = 1; n <= 10; ++n)
        simulation.PlayRound(n);
    simulation.Turnir.SetCurrentTour(11);
    for (auto _ : state) {
        simulation.Turnir.MakePairs();
        state.PauseTiming();
        // An even field of 1000 players makes 500 pairs a round, so 11 rounds come to 1000 × 11 /
        // 2 = 5500 pairs.
        if (simulation.Turnir.Pairs().Count() != 1000 * 11 / 2)
            state.SkipWithError("round 11 was not paired");
        simulation.Undo(11);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PairRound11Of1000Players)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_InfeasibleRoundOf60Players(benchmark::State& state)
{
    // Sixty players are set up with 30 tables and seed 60, and no round is played, so round 1 is
    // the one paired.
    TSimulation simulation(60, 30, 60);
    // The last player may meet nobody: no pairing exists.
    TBrik* outcast = simulation.Turnir.Players().RowAs<TBrik>(59);
    for (int i = 0; i < 59; ++i)
        SendFixedPair(&simulation.Turnir, 1, outcast, simulation.Turnir.Players().RowAs<TBrik>(i), true);
    simulation.Turnir.SetCurrentTour(1);
    for (auto _ : state) {
        simulation.Turnir.MakePairs();
        state.PauseTiming();
        // Success means a failed pairing: the report's last line must be the failure message.
        if (simulation.Turnir.ReportPair.Lines().last() != "Не удалось создать пару.")
            state.SkipWithError("the round was paired");
        simulation.Undo(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InfeasibleRoundOf60Players)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same infeasible round for the plain exhaustive search, which walks every pairing of the
// others before it gives up: each two more players multiply its time by about their number, so
// 60 players are out of its reach.
void BM_InfeasibleRoundExhaustive(benchmark::State& state)
{
    // The player count comes from the range, giving 8, 10, 12 and 14 players.
    const int players = int(state.range(0));
    TSimulation simulation(players, 30, 60);
    TBrik* outcast = simulation.Turnir.Players().RowAs<TBrik>(players - 1);
    for (int i = 0; i < players - 1; ++i)
        SendFixedPair(&simulation.Turnir, 1, outcast, simulation.Turnir.Players().RowAs<TBrik>(i), true);
    simulation.Turnir.SetCurrentTour(1);
    for (auto _ : state) {
        TCommandOutcome outcome;
        // The reference search is timed on the same setup of fixed pairs as the 60-player case.
        ReferenceMakePairs(simulation.Turnir, outcome);
        state.PauseTiming();
        if (simulation.Turnir.ReportPair.Lines().last() != "Не удалось создать пару.")
            state.SkipWithError("the round was paired");
        simulation.Undo(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InfeasibleRoundExhaustive)->DenseRange(8, 14, 2)->Unit(benchmark::kMillisecond);

void BM_Seat300PairsAt300TablesInRound5(benchmark::State& state)
{
    // Six hundred players play four rounds. Round 5 is then paired once, outside the loop, and
    // only the seating is timed.
    TSimulation simulation(600, MaxTableCount, 5);
    for (int n = 1; n <= 4; ++n)
        simulation.PlayRound(n);
    simulation.Turnir.SetCurrentTour(5);
    TPairMaker maker(simulation.Turnir.PairingContext());
    // These pairing steps run in this order before SeatingOrder combines the forced and searched
    // pairs for round 5.
    maker.Start();
    maker.TakePlayers();
    maker.AddFakePairs();
    maker.AddForcedPairs();
    maker.Search();
    const std::vector<TPair*> sequence = SeatingOrder(maker.ForcedMade(), maker.SearchMade(), 5);
    for (auto _ : state) {
        // A new assignment is built from the pair history on every iteration, so no state is
        // carried from the last seating.
        TTableAssignment(PairHistory(simulation.Turnir.Pairs())).AssignTables(sequence, MaxTableCount);
        state.PauseTiming();
        // Table numbers go back to 0, so the next iteration seats pairs that have no table yet.
        for (TPair* pair : sequence)
            pair->TableNum = 0;
        state.ResumeTiming();
    }
    // The counter records how many pairs were seated in each iteration.
    state.counters["pairs"] = double(sequence.size());
}
BENCHMARK(BM_Seat300PairsAt300TablesInRound5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
