// A damaged tournament file driven on as a director who goes on regardless would: loaded,
// paired, given results, closed, and every report written (PDF, .docx, the HTML site) into a
// scratch folder. No input may crash, hang, or make any of it allocate without bound.
#include "fuzzsupport.h"
#include "reports/protocols.h"
#include "reports/reportcommands.h"
#include "reports/tablereports.h"
#include "tournament/roundlifecycle.h"
#include "tournament/turnir.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = ScratchFile("damaged.sav");
    WriteScratch(input, data, size);
    // The director goes on with whatever the file holds.
    TTurnir turnir;
    turnir.LoadTurnir(input);
    turnir.AcceptDamage();
    TRoundLifecycle rounds(turnir);
    if (turnir.CurrentTour() > 0)
        rounds.SetTour(turnir.CurrentTour() - 1);
    rounds.MakePairs();
    std::mt19937 random(1);
    rounds.TestScores(TTestMode::Random, random);
    rounds.CloseTour();

    QDir folder(ScratchFile("reports"));
    folder.removeRecursively();
    folder.mkpath(".");
    WriteTournamentReports(turnir, folder.path());
    const TReportTarget word{rmWord, folder.path(), nullptr};
    LayOutLists(turnir, ReportViewWidth);
    PlayersReport(turnir, word);
    ShowStandingsTab(turnir, int(turnir.Tabs().size()) - 1);
    StandingsReport(turnir, word);
    if (const int round = LastPairedRound(turnir); round > 0) {
        turnir.SelectTab(round - 1);
        ProtocolsReport(turnir, word);
    }
    for (const auto& [title, table] : {std::pair{TableUseTitle(), TableUseTable(turnir)},
                                       std::pair{TourResultsTitle(), TourResultsTable(turnir)},
                                       std::pair{CrossTableTitle(), CrossTable(turnir)}}) {
        const std::unique_ptr<TListView> list = ReportList(table);
        WordReport(title, 9, *list, false, turnir.Dialogs(), folder.path());
    }
    return 0;
}
