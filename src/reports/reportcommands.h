#pragma once
// The work of the print menu's commands, without a window: which list or pairs each report
// takes from the tournament, its title, and the document it becomes. Questions and messages
// go through the tournament's dialogs.
#include "reportdocuments.h"
#include "wallreports.h"

#include <QStringList>
#include <vector>

class TPair;
class TPlayer;
class TTurnir;

// Where a document goes and how it is made.
struct TReportTarget
{
    TReportMode Mode = rmWord;
    QString Folder;
    TExportProgress* Progress = nullptr;
    // "Пары тура" and the protocols print each board's code for results from the tables.
    TBoardCode BoardCode{};
};

// The tournament's name, place, date and chief arbiter, as every document names them.
TTitleBlock TitleBlockOf(const TTurnir& turnir);

// "Положение игроков после тура " + the selected tab's index: the last round the tab shows.
QString StandingsTitle(int tabIndex);
// The print menu's item: the round named while the item is enabled.
QString StandingsMenuCaption(bool enabled, int tabIndex);

// "Список игроков": the participants list as shown, rows numbered.
bool PlayersReport(TTurnir& turnir, const TReportTarget& target);
// "Положение игроков": the standings view as shown, rows numbered.
bool StandingsReport(TTurnir& turnir, const TReportTarget& target);

// "Пары тура" and "Где играет": the pairs of the selected tab's round for the wall, at 12 points
// so that they read from a metre away; nothing is made while the round has no pairs. "Где играет"
// flows down four columns of an A4 landscape page at 11.5 points, so that 500 players take four
// pages.
bool PairingsReport(TTurnir& turnir, const TReportTarget& target);
bool WherePlaysReport(TTurnir& turnir, const TReportTarget& target);
// The standings round of "Турнирная таблица по местам": the one the selected tab shows, or the
// last with standings while the tab shows none.
int SwissCrossTableRound(const TTurnir& turnir);
// "Турнирная таблица по местам после тура N": A4 landscape, 40 rows a page under the repeated
// heading.
bool SwissCrossTableReport(TTurnir& turnir, const TReportTarget& target);
// The player report on paper ("Отчет об игроке"): the card of one standings record; and one
// document of the cards of every record the standings view shows, in its order, a page each
// ("для всех игроков"), nothing made while it shows none.
bool PlayerCardReport(TTurnir& turnir, const TReportTarget& target, TPlayer& record);
bool AllPlayerCardsReport(TTurnir& turnir, const TReportTarget& target);

// The pairs the pairings view shows for the selected tab, in view order: every pair of that
// round, or those without a result while "Только незавершенные" is on.
std::vector<const TPair*> ProtocolPairs(const TTurnir& turnir);
// "Протоколы": a card for every shown pair; nothing is made while no pair is shown.
bool ProtocolsReport(TTurnir& turnir, const TReportTarget& target);

// Without a window no view shares its width out among the columns: this lays the
// participants and standings lists out as views of that width would.
void LayOutLists(TTurnir& turnir, int viewWidth);
// The width the main window's list views have on a common screen.
constexpr int ReportViewWidth = 800;

// The standings of a tab as its showing leaves them: sorted, numbered, and on the final tab
// with the new rating coefficients.
void ShowStandingsTab(TTurnir& turnir, int tab);
// The last round with pairs, 0 for none.
int LastPairedRound(const TTurnir& turnir);

// What a finished or running tournament is reported as at once: the standings of the last
// tab, the cross table and the protocols of the last paired round as PDF files in folder, and
// the HTML site under folder. Reports with nothing to show are left out. For a tournament
// loaded without a window: the lists are laid out as LayOutLists does.
struct TWrittenReports
{
    bool Ok = true;
    QStringList Files; // the documents written, and the site's folder
};
TWrittenReports WriteTournamentReports(TTurnir& turnir, const QString& folder);
