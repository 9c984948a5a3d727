// The scaling curves: pairing round 10, closing it, and writing the site of a tournament
// played by the demo for 9 rounds, at 1,000, 3,000 and 10,000 players. Each must grow no
// faster than the field (the loading curve is in bench_storage).
#include "model/listview.h"
#include "reports/htmlsite.h"
#include "tournament/demotournament.h"
#include "tournament/roundlifecycle.h"
#include "tournament/turnir.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

constexpr int PlayedRounds = 9;

// The saved file of a tournament whose round 10 is open, one per field size: playing it takes
// far longer than any of the measured steps, so it is played once.
class TPlayedFiles
{
public:
    QString FileOf(int players)
    {
        auto found = FFiles.find(players);
        if (found != FFiles.end())
            return found->second;
        const QString file = FDir.filePath(QString("played%1.sav").arg(players));
        TTurnir turnir;
        std::mt19937 random(7);
        bool played = SetUpDemo(turnir, {players, PlayedRounds + 1, 7, QString(), 0}) &&
                      TRoundLifecycle(turnir).StartTurnir();
        for (int round = 1; played && round <= PlayedRounds; ++round)
            played = PlayDemoRound(turnir, random);
        if (!played || !turnir.SaveTurnir(file))
            return QString();
        FFiles.emplace(players, file);
        return file;
    }

private:
    QTemporaryDir FDir;
    std::map<int, QString> FFiles;
};

TPlayedFiles& PlayedFiles()
{
    static TPlayedFiles files;
    return files;
}

std::unique_ptr<TTurnir> Loaded(benchmark::State& state)
{
    const QString file = PlayedFiles().FileOf(int(state.range(0)));
    auto turnir = std::make_unique<TTurnir>();
    if (file.isEmpty() || !turnir->LoadTurnir(file))
        state.SkipWithError("the played tournament is missing");
    return turnir;
}

void BM_PairRound10(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TTurnir> turnir = Loaded(state);
        TRoundLifecycle rounds(*turnir);
        rounds.SetTour(turnir->CurrentTour() - 1);
        state.ResumeTiming();
        const bool paired = bool(rounds.MakePairs());
        state.PauseTiming();
        if (!paired)
            state.SkipWithError("round 10 was not paired");
        turnir.reset();
        state.ResumeTiming();
    }
}

void BM_CloseRound10(benchmark::State& state)
{
    std::mt19937 random(3);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TTurnir> turnir = Loaded(state);
        if (!PairDemoRound(*turnir, random))
            state.SkipWithError("round 10 was not paired");
        state.ResumeTiming();
        const bool closed = bool(TRoundLifecycle(*turnir).CloseTour());
        state.PauseTiming();
        if (!closed)
            state.SkipWithError("round 10 was not closed");
        turnir.reset();
        state.ResumeTiming();
    }
}

void BM_SiteAfter9Rounds(benchmark::State& state)
{
    std::unique_ptr<TTurnir> turnir = Loaded(state);
    QTemporaryDir dir;
    for (auto _ : state)
        if (!ReportHTML(*turnir, dir.path()).Ok)
            state.SkipWithError("the site was not written");
}

// Not a command: one pass reading a field of every record and every pair's first player, the
// least that a step touching the whole history does. Its growth from 3,000 to 10,000 players
// is what the machine's caches add to the curves above: the records of a 3,000-player event
// stay in them, those of a 10,000-player one do not.
void BM_ReadEveryRecord(benchmark::State& state)
{
    std::unique_ptr<TTurnir> turnir = Loaded(state);
    for (auto _ : state) {
        long sum = 0;
        for (const TPlayer* record : TRecords<TPlayer>(turnir->Standings()))
            sum += record->Tour;
        for (const TPair* pair : TRecords<TPair>(turnir->Pairs()))
            sum += pair->First ? pair->First->CatalogNumber : 0;
        benchmark::DoNotOptimize(sum);
    }
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_PairRound10)->Apply(Sizes);
BENCHMARK(BM_CloseRound10)->Apply(Sizes);
BENCHMARK(BM_SiteAfter9Rounds)->Apply(Sizes);
BENCHMARK(BM_ReadEveryRecord)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
