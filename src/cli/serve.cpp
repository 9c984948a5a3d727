// rondella-cli serve: the hall's web server on a tournament file, until stopped.
#include "cli/commands.h"

#include "cli/console.h"
#include "hall/hallserver.h"
#include "tournament/turnir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> StopAsked{false};

extern "C" void AskStop(int)
{
    StopAsked = true;
}

// What tells that another program (the window, a command) has saved the file.
QString Stamp(const QString& file)
{
    const QFileInfo info(file);
    return info.lastModified().toString(Qt::ISODateWithMs) + ' ' + QString::number(info.size());
}

int Serve(const TCommandLine& line)
{
    // The server only reads: it holds no lock, so that the window can go on changing the file.
    const QString file = line.Words()[0];
    TConsoleDialogs dialogs;
    TTurnir turnir(&dialogs);
    if (!QFileInfo(file).isFile())
        return Failure(line.Name(), "no tournament file " + file);
    if (turnir.Load(file) == TLoadResult::NotLoaded)
        return Failure(line.Name(), "cannot read the tournament file " + file);
    const QString bindText = line.Value("bind");
    QHostAddress address(QHostAddress::Any);
    if (!bindText.isEmpty() && !address.setAddress(bindText))
        return line.Wrong("--bind takes an IP address of this machine, not " + bindText);
    // A port given is the director's; the default gives way to a taken one.
    const bool portGiven = line.IsSet("port");
    THallBook book(file);
    THallServer server(turnir, &book);
    const quint16 port = server.Start(address, quint16(line.Number("port", 8080)), portGiven ? 1 : 100);
    if (port == 0)
        return Failure(
            line.Name(),
            QString("cannot listen on %1, port %2").arg(address.toString()).arg(line.Number("port", 8080)));
    Out() << "serving " << file << " at";
    for (const QString& url : HallUrls(address, port))
        Out() << " " << url;
    Out() << "\n";
    Out().flush();

    // The served file is read again whenever another program has saved it.
    QString stamp = Stamp(file);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (StopAsked) {
            QCoreApplication::quit();
            return;
        }
        const QString now = Stamp(file);
        if (now == stamp)
            return;
        stamp = now;
        // A file caught in the middle of its save is read at the next look.
        if (turnir.Load(file) == TLoadResult::Loaded)
            server.Changed();
        else
            stamp.clear();
    });
    watch.start(200);
    std::signal(SIGINT, AskStop);
    std::signal(SIGTERM, AskStop);
    QCoreApplication::exec();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    Out() << "stopped\n";
    return ExitOk;
}

} // namespace

const TCommand ServeCommand{
    "serve",
    "FILE",
    "the hall's web server: pages of the tournament for the phones and screens of the venue\n"
    "pairs, where a player plays, standings and the cross table, read again whenever the file is\n"
    "saved; until Ctrl+C or SIGTERM",
    {Number("port", "P", 1, 65535, "the port (default: 8080, or the next free one)"),
     Valued("bind", "ADDR", "the address to listen on (default: every address of the machine)")},
    Serve};
