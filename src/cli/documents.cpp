// rondella-cli pdf / docx: one report of the print menu as a document in the working folder.
#include "cli/commands.h"
#include "cli/session.h"

#include "reports/protocols.h"
#include "reports/reportcommands.h"
#include "reports/swisscrosstable.h"
#include "reports/tablereports.h"
#include "reports/wallreports.h"

#include <QDir>

namespace {

const QStringList ReportNames = {"players",   "standings", "tables",     "results",         "crosstable",
                                 "protocols", "pairings",  "whereplays", "crosstable-swiss"};
// The reports of one round, named with --round.
const QStringList RoundReports = {"standings", "protocols", "pairings", "whereplays"};

QString DocumentUsage(const QString& command)
{
    return QString(
               "usage: rondella-cli %1 FILE --report players|standings|tables|results|crosstable|protocols|"
               "pairings|whereplays|crosstable-swiss [--round N]\n"
               "  writes the report as a %2 file into the working folder and prints its path:\n"
               "    players     the participants list\n"
               "    standings   the standings after round N (default: the last tab)\n"
               "    tables      the use of tables\n"
               "    results     the results by round\n"
               "    crosstable  the cross table\n"
               "    protocols   the game protocols of round N (default: the last round with pairs)\n"
               "    pairings    the pairs of round N by table (default: the last round with pairs)\n"
               "    whereplays  every participant's table and opponent in round N (as pairings)\n"
               "    crosstable-swiss  the cross table in the order of the latest standings\n")
        .arg(command, command == "pdf" ? "PDF" : "Word (.docx)");
}

// The report and round asked for; Error says what is wrong with them.
void CheckReport(TArguments& arguments, int round)
{
    const QString report = arguments.Value("--report");
    if (!arguments.Error.isEmpty())
        return;
    if (!ReportNames.contains(report))
        arguments.Error = "--report names one of " + ReportNames.join(", ");
    else if (round >= 0 && !RoundReports.contains(report))
        arguments.Error = "--round applies to " + RoundReports.join(", ") + " only";
}

// A table built for the preview window, exported as its "Печатать" does, named after it.
bool BuiltTable(TTurnir& turnir, TReportMode mode, const QString& title, const TReportTable& table,
                const QString& folder, const QString& path)
{
    const std::unique_ptr<TListView> list = ReportList(table);
    if (mode == rmWord)
        return WordReport(title, 9, *list, false, turnir.Dialogs(), folder, TitleBlockOf(turnir));
    return PreviewPdfReport(title, *list, turnir.Dialogs(), path, TitleBlockOf(turnir));
}

int Document(const QString& command, TReportMode mode, const QStringList& args)
{
    TArguments arguments(args, {"--report", "--round"});
    int round = -1;
    arguments.Integer("--round", round, 1, 1000);
    CheckReport(arguments, round);
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 1)
        return Usage(command, DocumentUsage(command), arguments);
    TSession session(command, arguments.Words[0]);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    LayOutLists(turnir, ReportViewWidth);

    const QString report = arguments.Value("--report");
    const QString folder = QDir::currentPath();
    const QString extension = mode == rmWord ? ".docx" : ".pdf";
    const TReportTarget target{mode, folder, nullptr};
    const auto path = [&](const QString& title) { return DocumentPath(folder, title, extension); };
    QString written;
    bool ok = false;
    if (report == "players") {
        written = path("Список игроков");
        ok = PlayersReport(turnir, target);
    } else if (report == "standings") {
        const int tab = round >= 0 ? round : int(turnir.Tabs().size()) - 1;
        if (tab < 1)
            return session.Fail("no round of the tournament is closed");
        if (tab >= int(turnir.Tabs().size()))
            return session.Fail(QString("the tournament has no standings after round %1").arg(tab));
        ShowStandingsTab(turnir, tab);
        written = path(StandingsTitle(tab));
        ok = StandingsReport(turnir, target);
    } else if (report == "protocols" || report == "pairings" || report == "whereplays") {
        if (round < 0)
            round = LastPairedRound(turnir);
        turnir.SelectTab(round - 1);
        if (round < 1 || ProtocolPairs(turnir).empty())
            return session.Fail(QString("the tournament has no pairs in round %1").arg(round));
        written = path(report == "protocols"  ? ProtocolsTitle(round)
                       : report == "pairings" ? PairingsTitle(round)
                                              : WherePlaysTitle(round));
        ok = report == "protocols"  ? ProtocolsReport(turnir, target)
             : report == "pairings" ? PairingsReport(turnir, target)
                                    : WherePlaysReport(turnir, target);
    } else if (report == "crosstable-swiss") {
        written = path(SwissCrossTableTitle());
        ok = SwissCrossTableReport(turnir, target);
    } else {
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
    Out() << QDir::toNativeSeparators(written) << "\n";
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
