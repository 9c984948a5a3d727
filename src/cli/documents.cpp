// rondella-cli pdf / docx: one report of the print menu as a document in the working folder.
#include "cli/commands.h"
#include "cli/arguments.h"

#include "model/turnir.h"
#include "reports/protocols.h"
#include "reports/reportcommands.h"
#include "reports/tablereports.h"

#include <QDir>

namespace {

const QStringList ReportNames = {"players", "standings", "tables", "results", "crosstable", "protocols"};

QString Usage(const QString& command)
{
    return QString(
               "usage: rondella-cli %1 FILE --report players|standings|tables|results|crosstable|protocols"
               " [--round N]\n"
               "  writes the report as a %2 file into the working folder and prints its path:\n"
               "    players     the participants list\n"
               "    standings   the standings after round N (default: the last tab)\n"
               "    tables      the use of tables\n"
               "    results     the results by round\n"
               "    crosstable  the cross table\n"
               "    protocols   the game protocols of round N (default: the last round with pairs)\n")
        .arg(command, command == "pdf" ? "PDF" : "Word (.docx)");
}

struct TDocumentArgs
{
    QString File;
    QString Report;
    int Round = -1; // -1: not given
};

// Empty text when the arguments are usable, else what is wrong.
QString ParseArgs(const QStringList& args, TDocumentArgs& parsed)
{
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--report" && i + 1 < args.size()) {
            parsed.Report = args[++i];
        } else if (args[i] == "--round" && i + 1 < args.size()) {
            bool ok = false;
            parsed.Round = args[++i].toInt(&ok);
            if (!ok || parsed.Round < 1)
                return "the round must be a number from 1";
        } else if (parsed.File.isEmpty() && !args[i].startsWith("--")) {
            parsed.File = args[i];
        } else {
            return "unexpected argument " + args[i];
        }
    }
    if (parsed.File.isEmpty())
        return "no tournament file given";
    if (!ReportNames.contains(parsed.Report))
        return "--report names one of " + ReportNames.join(", ");
    if (parsed.Round >= 0 && parsed.Report != "standings" && parsed.Report != "protocols")
        return "--round applies to standings and protocols only";
    return QString();
}

// A table built for the preview window, exported as its "Печатать" does, named after it.
bool BuiltTable(TTurnir& turnir, TReportMode mode, const QString& title, const TReportTable& table,
                const QString& folder, const QString& path)
{
    const std::unique_ptr<TListView> list = ReportList(table);
    if (mode == rmWord)
        return WordReport(title, 9, *list, false, turnir.Dialogs(), folder);
    return PreviewPdfReport(title, *list, turnir.Dialogs(), path);
}

int Document(const QString& command, TReportMode mode, const QStringList& args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.value(0) == "--help") {
        out << Usage(command);
        return ExitOk;
    }
    TDocumentArgs parsed;
    if (const QString wrong = ParseArgs(args, parsed); !wrong.isEmpty()) {
        err << "rondella-cli " << command << ": " << wrong << "\n" << Usage(command);
        return ExitUsage;
    }
    TConsoleDialogs dialogs;
    TTurnir turnir(&dialogs);
    if (!turnir.LoadTurnir(parsed.File))
        return ExitData;
    LayOutLists(turnir, ReportViewWidth);

    const QString folder = QDir::currentPath();
    const QString extension = mode == rmWord ? ".docx" : ".pdf";
    const TReportTarget target{mode, folder, nullptr};
    const auto path = [&](const QString& title) { return DocumentPath(folder, title, extension); };
    QString written;
    bool ok = false;
    if (parsed.Report == "players") {
        written = path("Список игроков");
        ok = PlayersReport(turnir, target);
    } else if (parsed.Report == "standings") {
        const int tab = parsed.Round >= 0 ? parsed.Round : int(turnir.Tabs().size()) - 1;
        if (tab < 1 || tab >= turnir.Tabs().size()) {
            err << "rondella-cli " << command << ": "
                << (tab < 1 ? QString("no round of the tournament is closed")
                            : QString("the tournament has no standings after round %1").arg(tab))
                << "\n";
            return ExitData;
        }
        ShowStandingsTab(turnir, tab);
        written = path(StandingsTitle(tab));
        ok = StandingsReport(turnir, target);
    } else if (parsed.Report == "protocols") {
        const int round = parsed.Round >= 0 ? parsed.Round : LastPairedRound(turnir);
        turnir.SelectTab(round - 1);
        if (round < 1 || ProtocolPairs(turnir).empty()) {
            err << "rondella-cli " << command << ": the tournament has no pairs in round " << round << "\n";
            return ExitData;
        }
        written = path(ProtocolsTitle(round));
        ok = ProtocolsReport(turnir, target);
    } else {
        const QString& report = parsed.Report;
        const QString title = report == "tables"    ? TableUseTitle()
                              : report == "results" ? TourResultsTitle()
                                                    : CrossTableTitle();
        const TReportTable table = report == "tables"    ? TableUseTable(turnir)
                                   : report == "results" ? TourResultsTable(turnir)
                                                         : CrossTable(turnir);
        written = path(title);
        ok = BuiltTable(turnir, mode, title, table, folder, written);
    }
    if (!ok)
        return ExitData;
    out << QDir::toNativeSeparators(written) << "\n";
    return ExitOk;
}

} // namespace

int Pdf(const QStringList& args)
{
    return Document("pdf", rmPDF, args);
}

int Docx(const QStringList& args)
{
    return Document("docx", rmWord, args);
}
