// The storage bars: saving and loading the file of a 1000-player tournament after 11 rounds,
// loading growing no faster than the file up to 10,000 players, and a file padded with lines
// that hold nothing read within ten times its size.
#include "model/textfile.h"
#include "tournament/turnir.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <random>

namespace {

constexpr int PlayerCount = 1000;
constexpr int RoundCount = 11;

// The records of a played tournament, made directly: every round random pairs with random
// results, and the standings after it with places, as a saved tournament holds them.
class TPlayedTournament
{
public:
    TPlayedTournament(unsigned seed, int playerCount, int roundCount) : FRandom(seed)
    {
        Turnir.Score().Initialize();
        Turnir.Score().cbScoreClick(0);
        Turnir.TourCount.Value = roundCount;
        Turnir.Setup.TourCount = roundCount;
        Turnir.Setup.Name = "Кубок города";
        for (int i = 1; i <= playerCount; ++i) {
            auto brik = std::make_unique<TBrik>();
            brik->CatalogNumber = i;
            brik->FIO = "Игрок " + QString::number(i);
            brik->Rating = 1200 + i % 900;
            brik->Federation = "RUS";
            FPlayers.push_back(brik.get());
            Turnir.Players().AddData(std::move(brik));
        }
        std::vector<double> points(playerCount + 1, 0);
        AddStandings(0, points);
        for (int n = 1; n <= roundCount; ++n) {
            PlayRound(n, points);
            AddStandings(n, points);
        }
        Turnir.SetCurrentTour(roundCount);
        Turnir.TourFinished.Value = 1;
    }

    TTurnir Turnir;

private:
    void PlayRound(int n, std::vector<double>& points)
    {
        std::vector<TBrik*> order = FPlayers;
        std::shuffle(order.begin(), order.end(), FRandom);
        const int results = int(Turnir.Score().Current().size());
        for (int i = 0; i + 1 < int(order.size()); i += 2) {
            auto pair = std::make_unique<TPair>(&Turnir);
            pair->Number = Turnir.Pairs().Count();
            pair->PairNum = i / 2 + 1;
            pair->Tour = n;
            pair->TableNum = i / 2 + 1;
            pair->First = order[i];
            pair->Second = order[i + 1];
            pair->Points1 = points[order[i]->CatalogNumber];
            pair->Points2 = points[order[i + 1]->CatalogNumber];
            pair->SetScore(std::uniform_int_distribution<int>(0, results - 1)(FRandom));
            points[order[i]->CatalogNumber] += pair->Score1;
            points[order[i + 1]->CatalogNumber] += pair->Score2;
            Turnir.Pairs().AddData(std::move(pair));
        }
    }

    void AddStandings(int n, const std::vector<double>& points)
    {
        std::vector<TBrik*> order = FPlayers;
        std::stable_sort(order.begin(), order.end(), [&points](const TBrik* a, const TBrik* b) {
            return points[a->CatalogNumber] > points[b->CatalogNumber];
        });
        int place = 0;
        for (TBrik* player : order) {
            auto record = std::make_unique<TPlayer>(&Turnir, Turnir.Standings().Count(), player);
            record->Tour = n;
            record->FPoints = 0;
            record->FOldPoints = points[player->CatalogNumber];
            record->KB = points[player->CatalogNumber] * 5;
            record->ZB = points[player->CatalogNumber] * 3;
            record->Ranking = ++place;
            Turnir.Standings().AddData(std::move(record));
        }
    }

    std::vector<TBrik*> FPlayers;
    std::mt19937 FRandom;
};

TPlayedTournament& Played()
{
    static TPlayedTournament played(1000, PlayerCount, RoundCount);
    return played;
}

void CheckLoaded(benchmark::State& state, const TTurnir& loaded, int players = PlayerCount,
                 int rounds = RoundCount)
{
    if (loaded.Players().Count() != players || loaded.Pairs().Count() != players / 2 * rounds ||
        loaded.Standings().Count() != players * (rounds + 1))
        state.SkipWithError("the tournament did not load whole");
}

void BM_SaveAndLoad1000Players11Rounds(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("turnir.sav");
    for (auto _ : state) {
        if (!Played().Turnir.SaveTurnir(file))
            state.SkipWithError("the tournament was not saved");
        auto loaded = std::make_unique<TTurnir>();
        if (!loaded->LoadTurnir(file))
            state.SkipWithError("the tournament did not load");
        state.PauseTiming();
        CheckLoaded(state, *loaded);
        loaded.reset(); // freeing it is no part of loading
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(QFile(file).size());
}
BENCHMARK(BM_SaveAndLoad1000Players11Rounds)->Unit(benchmark::kMillisecond);

// The two halves of the bar, to see where the time goes.
void BM_Save1000Players11Rounds(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("turnir.sav");
    for (auto _ : state)
        if (!Played().Turnir.SaveTurnir(file))
            state.SkipWithError("the tournament was not saved");
}
BENCHMARK(BM_Save1000Players11Rounds)->Unit(benchmark::kMillisecond);

void BM_Load1000Players11Rounds(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("turnir.sav");
    Played().Turnir.SaveTurnir(file);
    for (auto _ : state) {
        auto loaded = std::make_unique<TTurnir>();
        if (!loaded->LoadTurnir(file))
            state.SkipWithError("the tournament did not load");
        state.PauseTiming();
        CheckLoaded(state, *loaded);
        loaded.reset(); // freeing it is no part of loading
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load1000Players11Rounds)->Unit(benchmark::kMillisecond);

// Loading 1,000, 3,000 and 10,000 players after 10 rounds: linear, 10,000 under 300 ms.
void BM_LoadPlayers10Rounds(benchmark::State& state)
{
    const int players = int(state.range(0));
    constexpr int rounds = 10;
    QTemporaryDir dir;
    const QString file = dir.filePath("turnir.sav");
    if (!TPlayedTournament(1000, players, rounds).Turnir.SaveTurnir(file))
        state.SkipWithError("the tournament was not saved");
    for (auto _ : state) {
        auto loaded = std::make_unique<TTurnir>();
        if (!loaded->LoadTurnir(file))
            state.SkipWithError("the tournament did not load");
        state.PauseTiming();
        CheckLoaded(state, *loaded, players, rounds);
        loaded.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadPlayers10Rounds)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The peak resident memory since the last reset, in bytes (Linux: VmHWM, reset through
// clear_refs); 0 where that cannot be read.
void ResetPeakMemory()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double PeakMemory()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    return 0;
}

double ResidentMemory()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    return 0;
}

// A small tournament's file padded to 48 MB, just under the limit, with blank lines (0) or
// entries without a value "a=" (1) after its values: such lines cost no more than the text
// they take, and reading stays within ten times the file's size ("memory/size").
void BM_LoadPaddedFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("turnir.sav");
    if (!TPlayedTournament(1000, 20, 3).Turnir.SaveTurnir(file))
        state.SkipWithError("the tournament was not saved");
    QFile padded(file);
    if (!padded.open(QIODevice::ReadWrite))
        state.SkipWithError("the tournament file cannot be padded");
    QByteArray text = padded.readAll();
    // Without its checksum the file reads as one of an earlier version: the padding would
    // otherwise be told as damage.
    const QByteArray checksum = EncodeWindows1251(QStringLiteral(";Контрольная сумма:"));
    const qsizetype sum = text.indexOf(checksum);
    if (sum >= 0)
        text.remove(sum, text.indexOf("\r\n", sum) - sum);
    const qsizetype values = text.indexOf("\r\n[", text.indexOf("[Values]")) + 2;
    const QByteArray line = state.range(0) == 0 ? QByteArray("\r\n") : QByteArray("a=\r\n");
    const qsizetype size = qsizetype(48) << 20;
    QByteArray bytes = text.left(values);
    bytes.reserve(size + text.size());
    while (bytes.size() < size)
        bytes += line;
    bytes += text.mid(values);
    padded.seek(0);
    padded.write(bytes);
    padded.close();
    bytes.clear();
    bytes.squeeze();
    double ratio = 0;
    for (auto _ : state) {
        const double before = ResidentMemory();
        ResetPeakMemory();
        auto loaded = std::make_unique<TTurnir>();
        if (loaded->Load(file) != TLoadResult::Loaded) {
            state.SkipWithError("the padded tournament did not load whole");
            break;
        }
        ratio = std::max(ratio, (PeakMemory() - before) / double(QFileInfo(file).size()));
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    state.counters["memory/size"] = ratio;
}
BENCHMARK(BM_LoadPaddedFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
