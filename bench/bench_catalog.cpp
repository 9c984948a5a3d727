// The catalog bars: entering every player of a 10,000-player catalog, and checking every entry
// of such a catalog against the participants as the window does when it loads one.
#include "model/textfile.h"
#include "tournament/turnir.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int EntryCount = 10000;

QString CatalogText()
{
    QString text;
    for (int i = 1; i <= EntryCount; ++i)
        text += QString("{Игрок %1\t0\t%2\t0\t0\tRUS\t0}\r\n").arg(i).arg(1200 + i % 900);
    return text;
}

std::vector<TBrik*> Entries(const TCatalog& catalog)
{
    std::vector<TBrik*> entries;
    for (int r = 0; r < catalog.List().RowCount(); ++r)
        entries.push_back(catalog.List().RowAs<TBrik>(r));
    return entries;
}

// "Отметить все" and `new --players all`: the entries become participants in one pass.
void BM_Enter10000CatalogPlayers(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("players.txt");
    if (!WriteTextFile(path, CatalogText()))
        state.SkipWithError("the catalog was not written");
    for (auto _ : state) {
        state.PauseTiming();
        auto turnir = std::make_unique<TTurnir>();
        turnir->Catalog().LoadCatalog(path);
        const std::vector<TBrik*> entries = Entries(turnir->Catalog());
        state.ResumeTiming();
        const bool refused = !turnir->Catalog().EnterEntries(entries).empty();
        state.PauseTiming();
        if (refused || turnir->Players().Count() != EntryCount)
            state.SkipWithError("not every player was entered");
        turnir.reset(); // freeing it is no part of entering
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Enter10000CatalogPlayers)->Unit(benchmark::kMillisecond);

// Loading the catalog again once all are participants: every entry is looked up and marked.
void BM_Check10000CatalogEntries(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("players.txt");
    if (!WriteTextFile(path, CatalogText()))
        state.SkipWithError("the catalog was not written");
    TTurnir turnir;
    turnir.Catalog().LoadCatalog(path);
    turnir.Catalog().EnterEntries(Entries(turnir.Catalog()));
    for (auto _ : state) {
        state.PauseTiming();
        turnir.Catalog().Clear();
        state.ResumeTiming();
        turnir.Catalog().LoadCatalog(path);
        state.PauseTiming();
        if (turnir.Catalog().List().RowCount() != EntryCount ||
            !turnir.Catalog().List().RowAs<TBrik>(0)->Checked)
            state.SkipWithError("the entries were not marked");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Check10000CatalogEntries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
