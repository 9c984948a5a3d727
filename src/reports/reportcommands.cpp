#include "reportcommands.h"

#include "htmlsite.h"
#include "protocols.h"
#include "swisscrosstable.h"
#include "tablereports.h"
#include "tournament/turnir.h"
#include "wallreports.h"

#include <QDir>

TTitleBlock TitleBlockOf(const TTurnir& turnir)
{
    return {turnir.TurnirName.Value, turnir.Place.Value, turnir.TurnirDate.Value, turnir.Arbiter.Value};
}

QString StandingsTitle(int tabIndex)
{
    return QStringLiteral("Положение игроков после тура ") + QString::number(tabIndex);
}

QString StandingsMenuCaption(bool enabled, int tabIndex)
{
    return enabled ? QStringLiteral("Положение игроков после %1 тура").arg(tabIndex)
                   : QStringLiteral("Положение игроков");
}

namespace {

bool ListReport(TTurnir& turnir, const TReportTarget& target, const QString& title, int fontSize,
                const TListView& list)
{
    const TTitleBlock block = TitleBlockOf(turnir);
    if (target.Mode == rmWord)
        return WordReport(title, fontSize, list, true, turnir.Dialogs(), target.Folder, block);
    return PdfReport(title, list, turnir.PageWidth.Value, turnir.Dialogs(), target.Folder, target.Progress,
                     block);
}

// A wall list: 11-point cells on a page as wide as the paper at the screen's scale, whatever
// the report parameters say, so that the size printed is the size named.
bool WallReport(TTurnir& turnir, const TReportTarget& target, const QString& title, const TReportTable& table)
{
    if (table.Rows.empty())
        return false;
    const std::unique_ptr<TListView> list = ReportList(table);
    const TTitleBlock block = TitleBlockOf(turnir);
    if (target.Mode == rmWord)
        return WordReport(title, 11, *list, false, turnir.Dialogs(), target.Folder, block, false,
                          TWordFit::Shrink);
    TPdfLook look;
    look.CellPoints = 11;
    look.Numbering = false;
    return PdfReport(title, *list, 700, turnir.Dialogs(), target.Folder, target.Progress, block, look);
}

} // namespace

bool PairingsReport(TTurnir& turnir, const TReportTarget& target)
{
    const int round = turnir.TabIndex() + 1;
    return WallReport(turnir, target, PairingsTitle(round), PairingsTable(turnir, round, target.BoardCode));
}

bool WherePlaysReport(TTurnir& turnir, const TReportTarget& target)
{
    const int round = turnir.TabIndex() + 1;
    return WallReport(turnir, target, WherePlaysTitle(round), WherePlaysTable(turnir, round));
}

bool SwissCrossTableReport(TTurnir& turnir, const TReportTarget& target)
{
    const std::unique_ptr<TListView> list = ReportList(SwissCrossTable(turnir));
    const TTitleBlock block = TitleBlockOf(turnir);
    if (target.Mode == rmWord)
        return WordReport(SwissCrossTableTitle(), 8, *list, false, turnir.Dialogs(), target.Folder, block,
                          true);
    TPdfLook look;
    look.Landscape = true;
    look.RowsPerPage = 40;
    look.Numbering = false;
    return PdfReport(SwissCrossTableTitle(), *list, turnir.PageWidth.Value, turnir.Dialogs(), target.Folder,
                     target.Progress, block, look);
}

bool PlayersReport(TTurnir& turnir, const TReportTarget& target)
{
    return ListReport(turnir, target, QStringLiteral("Список игроков"), 13, turnir.Players());
}

bool StandingsReport(TTurnir& turnir, const TReportTarget& target)
{
    return ListReport(turnir, target, StandingsTitle(turnir.TabIndex()), 9, turnir.Standings());
}

std::vector<const TPair*> ProtocolPairs(const TTurnir& turnir)
{
    return ShownPairs(turnir.Pairs());
}

bool ProtocolsReport(TTurnir& turnir, const TReportTarget& target)
{
    const std::vector<const TPair*> pairs = ProtocolPairs(turnir);
    if (pairs.empty())
        return false;
    const int round = turnir.TabIndex() + 1;
    TProtocolParams params = ProtocolParamsOf(turnir);
    params.BoardCode = target.BoardCode;
    if (target.Mode == rmWord)
        return WordProtocols(pairs, round, params, turnir.Dialogs(), target.Folder);
    return PdfProtocols(pairs, round, params, turnir.Dialogs(), target.Folder, target.Progress);
}

void LayOutLists(TTurnir& turnir, int viewWidth)
{
    turnir.Players().lvResize(viewWidth);
    // The final standings' column "Новый ИК" keeps the widths the columns had: share them
    // out without it first.
    TShowPlayers& standings = turnir.Standings();
    standings.SetNewIK(false);
    standings.lvResize(viewWidth);
    standings.SetNewIK(turnir.TabIndex() >= 0 && turnir.TabIndex() == turnir.CurrentTour());
}

void ShowStandingsTab(TTurnir& turnir, int tab)
{
    turnir.SelectTab(tab);
    TStandings& standings = turnir.StandingsOps();
    standings.SortAndNumerate();
    turnir.Standings().SetNewIK(tab == turnir.CurrentTour());
    if (standings.NewIKEnabled())
        standings.CalculateNewIK();
}

int LastPairedRound(const TTurnir& turnir)
{
    int last = 0;
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        last = std::max(last, pair->Tour);
    return last;
}

TWrittenReports WriteTournamentReports(TTurnir& turnir, const QString& folder)
{
    TWrittenReports written;
    const TReportTarget pdf{rmPDF, folder, nullptr};
    const int tab = turnir.TabIndex();
    LayOutLists(turnir, ReportViewWidth);
    const auto note = [&](bool ok, const QString& path) {
        written.Ok = written.Ok && ok;
        if (ok)
            written.Files.append(path);
    };

    const int lastTab = int(turnir.Tabs().size()) - 1;
    if (lastTab > 0) {
        ShowStandingsTab(turnir, lastTab);
        note(StandingsReport(turnir, pdf), DocumentPath(folder, StandingsTitle(lastTab), ".pdf"));
    }
    const std::unique_ptr<TListView> cross = ReportList(CrossTable(turnir));
    const QString crossPath = DocumentPath(folder, CrossTableTitle(), ".pdf");
    note(PreviewPdfReport(CrossTableTitle(), *cross, turnir.Dialogs(), crossPath, TitleBlockOf(turnir)),
         crossPath);
    if (const int round = LastPairedRound(turnir); round > 0) {
        turnir.SelectTab(round - 1);
        note(ProtocolsReport(turnir, pdf), DocumentPath(folder, ProtocolsTitle(round), ".pdf"));
    }
    const THtmlSiteResult site = ReportHTML(turnir, folder);
    note(site.Ok, QDir::cleanPath(site.Dir));

    ShowStandingsTab(turnir, tab);
    return written;
}
