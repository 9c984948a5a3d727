// The report documents of a 500-player tournament after 11 rounds: the cross table printed from
// its preview window as PDF (500 rows of 502 cells, cut into bands of columns on A4 landscape
// pages), the place-ordered cross table (500 rows of 19 cells, A4 landscape), and the score cards
// of the last round. And the memory the cross table of 1,000 players takes, as the demo of that
// size prints it.
#include "model/dialogservice.h"
#include "reports/protocols.h"
#include "reports/reportcommands.h"
#include "reports/tablereports.h"
#include "tournament/demotournament.h"
#include "tournament/turnir.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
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

// The process's peak resident memory in MB, from the kernel's own count.
double PeakMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match =
        QRegularExpression(R"(VmHWM:\s+(\d+) kB)").match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : -1;
}

// Sets the peak back to what the process holds now, so that it measures what follows.
void ResetPeak()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void BM_CrossTablePdfOf1000PlayersPeakMemory(benchmark::State& state)
{
    static TTurnir turnir;
    static const bool played = [] {
        std::mt19937 random(1);
        return SetUpDemo(turnir, {1000, 7, 1, QString(), 0}) && PlayDemo(turnir, random);
    }();
    if (!played)
        state.SkipWithError("the tournament was not played");
    QTemporaryDir dir;
    TSilentDialogs dialogs;
    double peak = 0;
    for (auto _ : state) {
        ResetPeak();
        const std::unique_ptr<TListView> list = ReportList(CrossTable(turnir));
        if (!PreviewPdfReport(CrossTableTitle(), *list, dialogs, QDir(dir.path()).filePath("print.pdf")))
            state.SkipWithError("the cross table was not written");
        peak = std::max(peak, PeakMegabytes());
    }
    // The bar: < 300 MB for the whole process, the tournament included.
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_CrossTablePdfOf1000PlayersPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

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
// The bar: < 2 s.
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
