// rondella-cli pdf / docx: one report of the print menu as a document in the working folder.
#include "cli/commands.h"
#include "cli/session.h"

#include "reports/playercards.h"
#include "reports/protocols.h"
#include "reports/reportcommands.h"
#include "reports/swisscrosstable.h"
#include "reports/tablereports.h"
#include "reports/wallreports.h"

#include <QDir>

namespace {

// These names are the --report choices. Document tests them by name, and any choice not caught by
// an earlier branch falls through to the cross table.
const QStringList ReportNames = {"players",   "standings", "tables",     "results",          "crosstable",
                                 "protocols", "pairings",  "whereplays", "crosstable-swiss", "player"};
// The reports of one round, named with --round.
const QStringList RoundReports = {"standings",  "protocols",        "pairings",
                                  "whereplays", "crosstable-swiss", "player"};
// The reports made of the standings after a round.
const QStringList StandingsReports = {"standings", "crosstable-swiss", "player"};

// A table built for the preview window, exported as its "Печатать" does, named after it.
bool BuiltTable(TTurnir& turnir, TReportMode mode, const QString& title, const TReportTable& table,
                const QString& folder, const QString& path)
{
    // The report table is turned into a list view, which lives only for this export.
    const std::unique_ptr<TListView> list = ReportList(table);
    // Word output goes into folder, while PDF output goes to path, the same path Document prints.
    if (mode == rmWord)
        return WordReport(title, 9, *list, false, turnir.Dialogs(), folder, TitleBlockOf(turnir));
    return PreviewPdfReport(title, *list, turnir.Dialogs(), path, TitleBlockOf(turnir));
}

// Checks that --round and --player fit the report before loading, so misuse gives status 1 without
// the file being read. The values -1 and 0 mean "not given", since both options' ranges start at
// 1.
int Document(const TCommandLine& line, TReportMode mode)
{
    const QString report = line.Value("report");
    int round = line.Number("round", -1);
    if (round >= 0 && !RoundReports.contains(report))
        return line.Wrong("--round applies to " + RoundReports.join(", ") + " only");
    const int player = line.Number("player", 0);
    if (player > 0 && report != "player")
        return line.Wrong("--player applies to player only");
    TSession session(line);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    LayOutLists(turnir, ReportViewWidth);

    const QString folder = QDir::currentPath();
    const QString extension = mode == rmWord ? ".docx" : ".pdf";
    // target carries the mode and the working folder to every report function called below.
    const TReportTarget target{mode, folder, nullptr};
    // Each printed path is built from the chosen report's title, in the working folder, with the
    // .pdf or .docx extension.
    const auto path = [&](const QString& title) { return DocumentPath(folder, title, extension); };
    QString written;
    bool ok = false;
    if (report == "players") {
        written = path("Список игроков");
        ok = PlayersReport(turnir, target);
    } else if (StandingsReports.contains(report)) {
        // Without --round, the last tab with standings is used. A tab below 1 means no round is
        // closed, and a tab past the last one is refused: for example, round 5 fails when the tabs
        // run from 0 to 3.
        const int tab = round >= 0 ? round : LastStandingsTab(turnir);
        if (tab < 1)
            return session.Fail("no round of the tournament is closed");
        if (tab >= int(turnir.Tabs().size()))
            return session.Fail(QString("the tournament has no standings after round %1").arg(tab));
        // Selecting the tab makes turnir.Standings() hold that round's standings, which the
        // reports and the player search below read.
        ShowStandingsTab(turnir, tab);
        if (report == "standings") {
            written = path(StandingsTitle(tab));
            ok = StandingsReport(turnir, target);
        } else if (report == "crosstable-swiss") {
            written = path(SwissCrossTableTitle(SwissCrossTableRound(turnir)));
            ok = SwissCrossTableReport(turnir, target);
        } else if (player > 0) {
            // Compares --player with the CatalogNumber of each shown row; the first match ends the
            // search.
            TPlayer* record = nullptr;
            for (int row = 0; row < turnir.Standings().RowCount() && !record; ++row) {
                TPlayer* shown = turnir.Standings().RowAs<TPlayer>(row);
                if (shown->Player && shown->Player->CatalogNumber == player)
                    record = shown;
            }
            if (!record)
                return session.Fail(
                    QString("the standings after round %1 have no player %2").arg(tab).arg(player));
            written = path(PlayerCardTitle(*record));
            ok = PlayerCardReport(turnir, target, *record);
        } else {
            written = path(AllPlayerCardsTitle());
            ok = AllPlayerCardsReport(turnir, target);
        }
    } else if (report == "protocols" || report == "pairings" || report == "whereplays") {
        // Without --round, the last round with pairs is used. Its tab is round - 1, and the check
        // after selecting it refuses round 0 and any round without protocol pairs.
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
    } else {
        // Here report is tables, results or crosstable; crosstable is the last choice of both
        // selections.
        const QString title = report == "tables"    ? TableUseTitle()
                              : report == "results" ? TourResultsTitle()
                                                    : CrossTableTitle();
        const TReportTable table = report == "tables"    ? TableUseTable(turnir)
                                   : report == "results" ? TourResultsTable(turnir)
                                                         : CrossTable(turnir);
        written = path(title);
        ok = BuiltTable(turnir, mode, title, table, folder, written);
    }
    // A failed report returns ExitData without printing a path.
    if (!ok)
        return ExitData;
    Out() << QDir::toNativeSeparators(written) << "\n";
    return ExitOk;
}

int Pdf(const TCommandLine& line)
{
    return Document(line, rmPDF);
}

int Docx(const TCommandLine& line)
{
    return Document(line, rmWord);
}

// Shared by pdf and docx. --report must always be given, and its help text names each choice in
// ReportNames.
const QList<TOption> DocumentOptions = {
    Choice("report", ReportNames,
           "players     the participants list\n"
           "standings   the standings after round N (default: the last tab with standings)\n"
           "tables      the use of tables\n"
           "results     the results by round\n"
           "crosstable  the cross table\n"
           "protocols   the game protocols of round N (default: the last round with pairs)\n"
           "pairings    the pairs of round N by table (default: the last round with pairs)\n"
           "whereplays  every participant's table and opponent in round N (as pairings)\n"
           "crosstable-swiss  the cross table in the order of the standings after round N (as standings)\n"
           "player      the player report of every player of the standings after round N, a page each\n"
           "            (as standings), or of the player with start number --player")
        .Required(),
    Number("round", "N", 1, 1000, "the round of the standings, the protocols or the pairs"),
    Number("player", "N", 1, 1000000, "the start number of the player whose report is made")};

} // namespace

// Handles options and reports the same way as docx; only the output mode differs.
const TCommand PdfCommand{"pdf", "FILE",
                          "a report as a PDF file in the working folder\nprints the file's path",
                          DocumentOptions, Pdf};

const TCommand DocxCommand{
    "docx", "FILE", "a report as a Word document (.docx) in the working folder\nprints the file's path",
    DocumentOptions, Docx};
