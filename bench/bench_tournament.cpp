// The round lifecycle bar: a whole simulated tournament of 500 players over 11 rounds, each
// round paired, given random results and closed as the demo plays it.
#include "tournament/turnir.h"
#include "tournament/demotournament.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WholeTournament(benchmark::State& state)
{
    const int players = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto turnir = std::make_unique<TTurnir>();
        SetUpDemo(*turnir, {players, 11, 1, QString(), 0});
        std::mt19937 random(1);
        state.ResumeTiming();
        if (!PlayDemo(*turnir, random))
            state.SkipWithError("a round could not be paired");
        state.PauseTiming();
        turnir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeTournament)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
