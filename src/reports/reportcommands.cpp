/*
 * Turns the tournament's lists and pairs into Word or PDF documents. Each command picks its rows,
 * its title and the shared title block, then passes them to WordReport or PdfReport, or to their
 * page variants, according to the target's Mode. Wall sheets get their print size by narrowing the
 * PDF box, because the box is scaled to the page's width. Most commands read the selected tab.
 * WriteTournamentReports moves that tab while it writes its files, then shows the standings of the
 * tab it started on again.
 */
#include "reportcommands.h"

#include "htmlsite.h"
#include "pagedreports.h"
#include "playercards.h"
#include "protocols.h"
#include "standings/playerreport.h"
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
    // The tab index is used as the round as it stands, with no +1: the tab shows the standings
    // after that many rounds.
    return QStringLiteral("Положение игроков после тура ") + QString::number(tabIndex);
}

QString StandingsMenuCaption(bool enabled, int tabIndex)
{
    return enabled ? QStringLiteral("Положение игроков после %1 тура").arg(tabIndex)
                   : QStringLiteral("Положение игроков");
}

namespace {

// Only Word uses fontSize, with rows numbered; PDF uses the tournament's own page width instead.
bool ListReport(TTurnir& turnir, const TReportTarget& target, const QString& title, int fontSize,
                const TListView& list)
{
    const TTitleBlock block = TitleBlockOf(turnir);
    if (target.Mode == rmWord)
        return WordReport(title, fontSize, list, true, turnir.Dialogs(), target.Folder, block);
    return PdfReport(title, list, turnir.PageWidth.Value, turnir.Dialogs(), target.Folder, target.Progress,
                     block);
}

// Wall sheets print their 11-point cells, the most an 18-pixel row holds, at 12 points: the box
// is laid onto the page scaled to its width, so a box narrower than the page prints larger.
constexpr double WallCellPoints = 11;
constexpr double WallPoints = 12;
// Four columns of number, name, table, move and opponent fill a landscape page at 11.5 points;
// at 12 the names would be cut, in three columns 500 players would take six pages.
constexpr double WherePlaysPoints = 11.5;

// The width of the box that prints WallCellPoints at points on an A4 page with 10 mm margins.
int WallPageWidth(bool landscape, double points)
{
    // Uses 96 pixels an inch over A4's short or long side, less 20 mm of margins.
    const double pagePixels = (landscape ? 297 - 20 : 210 - 20) / 25.4 * 96;
    // Portrait at 12 points: 190/25.4*96 = 718.1 pixels, times 11/12 = 658.3, cut to 658, less 20
    // gives 638. Landscape at 11.5 points: 1046.9*11/11.5 = 1001.4, giving 981.
    return int(pagePixels * WallCellPoints / points) - 20;
}

TPdfLook WallLook(bool landscape)
{
    TPdfLook look;
    look.CellPoints = WallCellPoints;
    look.Landscape = landscape;
    look.Numbering = false;
    return look;
}

// Returns false, with no document and no message, when the table has no rows.
bool WallReport(TTurnir& turnir, const TReportTarget& target, const QString& title, const TReportTable& table)
{
    if (table.Rows.empty())
        return false;
    const std::unique_ptr<TListView> list = ReportList(table);
    const TTitleBlock block = TitleBlockOf(turnir);
    if (target.Mode == rmWord)
        return WordReport(title, int(WallPoints), *list, false, turnir.Dialogs(), target.Folder, block, false,
                          TWordFit::Shrink);
    return PdfReport(title, *list, WallPageWidth(false, WallPoints), turnir.Dialogs(), target.Folder,
                     target.Progress, block, WallLook(false));
}

} // namespace

bool PairingsReport(TTurnir& turnir, const TReportTarget& target)
{
    // Tabs count from 0 and rounds from 1, so tab 2 prints round 3.
    const int round = turnir.TabIndex() + 1;
    return WallReport(turnir, target, PairingsTitle(round), PairingsTable(turnir, round, target.BoardCode));
}

bool WherePlaysReport(TTurnir& turnir, const TReportTarget& target)
{
    const int round = turnir.TabIndex() + 1;
    const TReportTable table = WherePlaysTable(turnir, round);
    if (table.Rows.empty())
        return false;
    // Four columns of a landscape page hold what three of a portrait one would cut.
    constexpr int Columns = 4;
    const QString title = WherePlaysTitle(round);
    const TTitleBlock block = TitleBlockOf(turnir);
    // Only the first page takes the title block; later pages repeat the title marked as continued.
    // Every page takes the move legend.
    TReportPage first{true, title, {MoveLegend()}, {}};
    TReportPage other{false, title + QStringLiteral(" (продолжение)"), {MoveLegend()}, {}};
    const bool word = target.Mode == rmWord;
    const TPdfLook look = WallLook(true);
    const int pageWidth = WallPageWidth(true, WherePlaysPoints);
    // Rows a page holds come from the same layout the writer uses afterwards, so the column flow
    // breaks exactly where the pages do.
    const TPageRows rows = word ? WordPageRows(WherePlaysPoints, true, first, other, block)
                                : PdfPageRows(pageWidth, look, first, other, block);
    std::vector<TReportPage> pages;
    for (const TReportTable& part : FlowInColumns(table, Columns, rows.First, rows.Other)) {
        // The first part of the flow gets the first page's heading and every later part gets the
        // continuation heading.
        pages.push_back(pages.empty() ? first : other);
        pages.back().Table = part;
    }
    if (word)
        return WordPagesReport(title, pages, WherePlaysPoints, true, turnir.Dialogs(), target.Folder, block);
    return PdfPagesReport(title, pages, pageWidth, look, turnir.Dialogs(), target.Folder, target.Progress,
                          block);
}

int SwissCrossTableRound(const TTurnir& turnir)
{
    const int last = LastStandingsRound(turnir);
    // Tab 0 or below gives the last standings round. Otherwise the tab is capped at that round:
    // tab 5 with standings up to round 3 gives 3.
    return turnir.TabIndex() > 0 ? std::min(turnir.TabIndex(), last) : last;
}

bool SwissCrossTableReport(TTurnir& turnir, const TReportTarget& target)
{
    const int round = SwissCrossTableRound(turnir);
    const QString title = SwissCrossTableTitle(round);
    const TReportPage page{true, title, {SwissCrossTableLegend(turnir)}, SwissCrossTable(turnir, round)};
    const TTitleBlock block = TitleBlockOf(turnir);
    if (target.Mode == rmWord)
        return WordPagesReport(title, {page}, 8, true, turnir.Dialogs(), target.Folder, block);
    TPdfLook look;
    look.Landscape = true;
    // SetUpTableReport makes the page the top margin plus 41 cell heights (40 rows and the
    // heading), then fits the width to that height.
    look.RowsPerPage = 40;
    look.Numbering = false;
    return PdfPagesReport(title, {page}, turnir.PageWidth.Value, look, turnir.Dialogs(), target.Folder,
                          target.Progress, block);
}

namespace {

bool PlayerCards(TTurnir& turnir, const TReportTarget& target, const QString& title,
                 const std::vector<TPlayer*>& records)
{
    // With no records, nothing is built and false is returned.
    if (records.empty())
        return false;
    std::vector<TReportPage> pages;
    for (TPlayer* record : records) {
        // Each card has its own player report, shown (FormShow) before PlayerCard reads it and
        // released after that card's page.
        const std::unique_ptr<TPlayerReport> report = turnir.StandingsOps().MakePlayerReport(*record);
        report->FormShow();
        pages.push_back(PlayerCard(turnir, *record, *report));
    }
    const TTitleBlock block = TitleBlockOf(turnir);
    if (target.Mode == rmWord)
        return WordPagesReport(title, pages, 10, false, turnir.Dialogs(), target.Folder, block);
    // The PDF cards use a fixed width of 700 and the default look, with rows numbered.
    return PdfPagesReport(title, pages, 700, TPdfLook{}, turnir.Dialogs(), target.Folder, target.Progress,
                          block);
}

} // namespace

bool PlayerCardReport(TTurnir& turnir, const TReportTarget& target, TPlayer& record)
{
    return PlayerCards(turnir, target, PlayerCardTitle(record), {&record});
}

bool AllPlayerCardsReport(TTurnir& turnir, const TReportTarget& target)
{
    const TShowPlayers& shown = turnir.Standings();
    std::vector<TPlayer*> records;
    // Records follow the standings view's row order, so the cards come out sorted as shown.
    for (int row = 0; row < shown.RowCount(); ++row)
        records.push_back(shown.RowAs<TPlayer>(row));
    return PlayerCards(turnir, target, AllPlayerCardsTitle(), records);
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
    // The board code comes from the target and overrides whatever ProtocolParamsOf set.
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
    // Column widths are shared out with the new-coefficient column off. It is then turned back on
    // only when the selected tab is the current tour.
    standings.SetNewIK(false);
    standings.lvResize(viewWidth);
    standings.SetNewIK(turnir.TabIndex() >= 0 && turnir.TabIndex() == turnir.CurrentTour());
}

void ShowStandingsTab(TTurnir& turnir, int tab)
{
    // The tab is selected before sorting, so the sort and numbering follow that tab's round. The
    // new coefficients are calculated only after the final-tab flag enables them.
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
    // Takes the highest Tour of any pair, or 0 when there are no pairs.
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        last = std::max(last, pair->Tour);
    return last;
}

TWrittenReports WriteTournamentReports(TTurnir& turnir, const QString& folder)
{
    TWrittenReports written;
    // Writes PDF only, with no progress display.
    const TReportTarget pdf{rmPDF, folder, nullptr};
    const int tab = turnir.TabIndex();
    LayOutLists(turnir, ReportViewWidth);
    // Ok turns false after any failure and stays false. Only reports that succeed have their path
    // listed.
    const auto note = [&](bool ok, const QString& path) {
        written.Ok = written.Ok && ok;
        if (ok)
            written.Files.append(path);
    };

    const int lastTab = int(turnir.Tabs().size()) - 1;
    // A tournament with only tab 0 has no standings tab to print, so its standings are skipped.
    if (lastTab > 0) {
        ShowStandingsTab(turnir, lastTab);
        note(StandingsReport(turnir, pdf), DocumentPath(folder, StandingsTitle(lastTab), ".pdf"));
    }
    const std::unique_ptr<TListView> cross = ReportList(CrossTable(turnir));
    const QString crossPath = DocumentPath(folder, CrossTableTitle(), ".pdf");
    // The cross table is written straight to crossPath by PreviewPdfReport, which cuts a wide grid
    // into landscape bands.
    note(PreviewPdfReport(CrossTableTitle(), *cross, turnir.Dialogs(), crossPath, TitleBlockOf(turnir)),
         crossPath);
    if (const int round = LastPairedRound(turnir); round > 0) {
        // Tab round-1 is selected so that ProtocolsReport's TabIndex()+1 comes back to round.
        turnir.SelectTab(round - 1);
        note(ProtocolsReport(turnir, pdf), DocumentPath(folder, ProtocolsTitle(round), ".pdf"));
    }
    const THtmlSiteResult site = ReportHTML(turnir, folder);
    // The site's folder is listed in its cleaned form, next to the files.
    note(site.Ok, QDir::cleanPath(site.Dir));

    // Shows the starting tab again, which re-sorts and renumbers its standings as ShowStandingsTab
    // does.
    ShowStandingsTab(turnir, tab);
    return written;
}
