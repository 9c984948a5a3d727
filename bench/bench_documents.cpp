// The report documents of a 500-player tournament after 11 rounds: the cross table printed from
// its preview window as PDF (501 rows of 502 cells), the place-ordered cross table (500 rows of
// 19 cells, A4 landscape), and the score cards of the last round.
#include "model/dialogservice.h"
#include "reports/protocols.h"
#include "reports/reportcommands.h"
#include "reports/tablereports.h"
#include "tournament/demotournament.h"
#include "tournament/turnir.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

TTurnir& PlayedTournament()
{
    static TTurnir turnir;
    static const bool played = [] {
        std::mt19937 random(1);
        return SetUpDemo(turnir, {500, 11, 1, QString(), 0}) && PlayDemo(turnir, random);
    }();
    (void)played;
    return turnir;
}

void BM_CrossTablePdfOf500Players(benchmark::State& state)
{
    TTurnir& turnir = PlayedTournament();
    QTemporaryDir dir;
    TSilentDialogs dialogs;
    for (auto _ : state) {
        const std::unique_ptr<TListView> list = ReportList(CrossTable(turnir));
        if (!PreviewPdfReport(CrossTableTitle(), *list, dialogs, QDir(dir.path()).filePath("print.pdf")))
            state.SkipWithError("the cross table was not written");
    }
}
BENCHMARK(BM_CrossTablePdfOf500Players)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SwissCrossTablePdfOf500Players(benchmark::State& state)
{
    TTurnir& turnir = PlayedTournament();
    QTemporaryDir dir;
    for (auto _ : state) {
        if (!SwissCrossTableReport(turnir, {rmPDF, dir.path(), nullptr}))
            state.SkipWithError("the place-ordered cross table was not written");
    }
}
BENCHMARK(BM_SwissCrossTablePdfOf500Players)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ProtocolsPdfOf250Games(benchmark::State& state)
{
    TTurnir& turnir = PlayedTournament();
    turnir.SelectTab(LastPairedRound(turnir) - 1);
    QTemporaryDir dir;
    for (auto _ : state) {
        if (!ProtocolsReport(turnir, {rmPDF, dir.path(), nullptr}))
            state.SkipWithError("the protocols were not written");
    }
}
BENCHMARK(BM_ProtocolsPdfOf250Games)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Text is measured and drawn with the desktop's fonts.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
