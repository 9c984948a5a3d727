// The hall's load bar: wrk holds 500 connections polling "Пары тура" of a 500-player round
// on 127.0.0.1 for 30 s, as 500 phones would, and 4 more that fetch the screen mode's page as
// the venue's screens turn it, while the window goes on: a result is typed
// every half second and the pages change with it. The time reported is the
// 99th percentile of the answers; the counters say how many requests failed and how late the
// window's own work ran at worst.
#include "hall/hallserver.h"
#include "tournament/demotournament.h"
#include "tournament/roundlifecycle.h"
#include "tournament/turnir.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <random>

namespace {

// Each connection is a phone: it asks again every 5 s or so with the ETag it was last given,
// as the pages' script does; the phones are not in step.
const char* PollScript = R"(local etag = nil
delay = function()
  return math.random(4000, 6000)
end
request = function()
  if etag then wrk.headers["If-None-Match"] = etag end
  return wrk.format("GET", "/pairs")
end
response = function(status, headers, body)
  if headers["ETag"] then etag = headers["ETag"] end
end
)";

// A screen fetches its next page whenever it turns, every 10 s, and never has it already; its
// browser keeps the connection for the next page.
const char* ScreenScript = R"(delay = function()
  return 10000
end
request = function()
  return wrk.format("GET", "/screen?every=10")
end
)";

double Milliseconds(const QString& text, const QString& line)
{
    const QRegularExpressionMatch match =
        QRegularExpression(line + QStringLiteral("\\s+([0-9.]+)(us|ms|s)\\b")).match(text);
    if (!match.hasMatch())
        return -1;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    return unit == "us" ? value / 1000 : unit == "s" ? value * 1000 : value;
}

double Failures(const QString& text)
{
    double failed = 0;
    const QRegularExpression errors(
        QStringLiteral("Socket errors: connect (\\d+), read (\\d+), write (\\d+), timeout (\\d+)"));
    const QRegularExpressionMatch match = errors.match(text);
    for (int i = 1; match.hasMatch() && i <= 4; ++i)
        failed += match.captured(i).toDouble();
    const QRegularExpressionMatch non2xx =
        QRegularExpression(QStringLiteral("Non-2xx or 3xx responses: (\\d+)")).match(text);
    if (non2xx.hasMatch())
        failed += non2xx.captured(1).toDouble();
    return failed;
}

void BM_HallUnderLoad(benchmark::State& state)
{
    TTurnir turnir;
    TDemoOptions options;
    options.Players = 500;
    options.Rounds = 6;
    SetUpDemo(turnir, options);
    std::mt19937 random(5);
    TRoundLifecycle(turnir).StartTurnir();
    for (int round = 1; round < options.Rounds; ++round)
        PlayDemoRound(turnir, random);
    PairDemoRound(turnir, random);
    std::vector<TPair*> games;
    for (TPair* pair : TGroupRecords<TPair>(turnir.Pairs(), turnir.CurrentTour()))
        if (pair->Second)
            games.push_back(pair);

    THallServer server(turnir, nullptr);
    const quint16 port = server.Start(QHostAddress::LocalHost, 0);
    QTemporaryDir dir;
    QFile script(dir.filePath("poll.lua")), screens(dir.filePath("screen.lua"));
    if (port == 0 || !script.open(QIODevice::WriteOnly) || script.write(PollScript) < 0 ||
        !screens.open(QIODevice::WriteOnly) || screens.write(ScreenScript) < 0) {
        state.SkipWithError("the server or the scripts could not be set up");
        return;
    }
    script.close();
    screens.close();
    for (auto _ : state) {
        QProcess wrk, screenWrk;
        wrk.start("wrk", {"-t2", "-c500", "-d30s", "--timeout", "5s", "--latency", "-s", script.fileName(),
                          QString("http://127.0.0.1:%1/pairs").arg(port)});
        screenWrk.start("wrk", {"-t1", "-c4", "-d30s", "--timeout", "5s", "-s", screens.fileName(),
                                QString("http://127.0.0.1:%1/screen").arg(port)});
        // The window's work: a typed result every half second, and how late it comes.
        qint64 late = 0;
        QElapsedTimer clock;
        clock.start();
        qint64 due = 500;
        size_t typed = 0;
        QTimer typing;
        QObject::connect(&typing, &QTimer::timeout, [&] {
            late = std::max(late, clock.elapsed() - due);
            due = clock.elapsed() + 500;
            TPair* game = games[typed++ % games.size()];
            game->SetScore(game->HasResult() ? -1 : 0);
            server.Changed();
        });
        typing.start(500);
        QEventLoop loop;
        QObject::connect(&wrk, &QProcess::finished, &loop, &QEventLoop::quit);
        if (!wrk.waitForStarted(5000)) {
            state.SkipWithError("wrk is not installed (scripts/install-deps)");
            return;
        }
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        typing.stop();
        screenWrk.waitForFinished(10000);
        const QString report = QString::fromUtf8(wrk.readAllStandardOutput());
        const QString screenReport = QString::fromUtf8(screenWrk.readAllStandardOutput());
        const double p99 = Milliseconds(report, "99%");
        if (p99 < 0) {
            state.SkipWithError(
                qPrintable("wrk said: " + report + QString::fromUtf8(wrk.readAllStandardError())));
            return;
        }
        state.SetIterationTime(p99 / 1000);
        state.counters["failed"] = Failures(report);
        state.counters["screen_failed"] = Failures(screenReport);
        const QRegularExpressionMatch shown = QRegularExpression("(\\d+) requests in").match(screenReport);
        state.counters["screen_pages"] = shown.captured(1).toDouble();
        state.counters["window_late_ms"] = double(late);
        const QRegularExpressionMatch requests = QRegularExpression("(\\d+) requests in").match(report);
        state.counters["requests"] = requests.captured(1).toDouble();
    }
}
BENCHMARK(BM_HallUnderLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
