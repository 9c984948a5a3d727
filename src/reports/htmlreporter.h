#pragma once
// The static HTML site of a tournament: a two-frame start page, a menu, a stylesheet, a page
// per participant, standings and pairings of every planned round, the cross table and the
// places by round. It works on a snapshot of the tournament and never changes a record.
#include "model/dialogservice.h"
#include "model/records.h"
#include "reports/htmllookup.h"
#include "reports/htmlratings.h"
#include "reports/reporttable.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class THtmlPage;

class TReporterHTML
{
public:
    // Stores the snapshot (the lists are borrowed). ADir ends with a separator.
    TReporterHTML(TDialogService& dialogs, const QString& ADir, const QString& ATitle, const QDate& ADate,
                  int CntPlayers, int Tours, int ATournirMode, std::vector<TBrik*> APlayers,
                  std::vector<TPair*> APairsDB, std::vector<TPlayer*> APlayTours);
    ~TReporterHTML();

    // Writes every page into a temporary folder that replaces Dir at the end, so that a failed
    // run leaves the old site whole, and tells the user how it went; the success question may
    // open the folder.
    bool TryReportHTML();

    QString Dir;
    QString Title;
    QDate Date;
    int NTours = 0;
    int NPlayers = 0;
    int TournirMode = 0;
    std::vector<TBrik*> Players;
    std::vector<TPlayer*> PlayTours;
    std::vector<TPair*> PairsDB;
    QString PlayersLocalDir;
    QString PlayersDir;
    THtmlRatings Ratings;
    // The time the footers name.
    QDateTime Now = QDateTime::currentDateTime();
    // The cross table in the order of the latest standings, as the documents print it.
    TReportTable SwissTable;
    // Seconds after which a browser reloads a page; 0: never. A venue screen showing the site
    // while the tournament runs follows its rounds this way.
    int RefreshSeconds = 0;
    // Neither the success question nor its folder: the site is rewritten after every round.
    bool Quiet = false;

private:
    // Every page, into FWorkDir.
    void WritePages();
    void CalcRatings();
    // The last planned round with standings records; round 1 before any round is closed.
    int LatestRanking() const;
    void WriteStyleSheet();
    void WriteIndex();
    void WriteMenu();
    void WritePlayerPage(const TBrik& p);
    void WriteRanking(int n);
    void WritePairings(int n);
    void WriteCrossTable();
    void WriteRanks();
    void WriteSwissCrossTable();

    void WritePageHead(THtmlPage& page, const QString& title) const;
    void WritePageHeader(THtmlPage& page, const QString& title) const;
    void WritePageFooter(THtmlPage& page) const;
    void WriteGameRow(THtmlPage& page, const TBrik& p, const THtmlGame& game, const TPlayer& s) const;
    void WriteStandingCells(THtmlPage& page, int place, const TPlayer& s) const;
    void WriteStandingHeading(THtmlPage& page, int rounds) const;
    // The cell of a round: the participant's game of it (empty when none), his number, the round.
    using TRoundCell = std::function<QString(const THtmlGame&, int, int)>;
    // The line after the round cells, from the participant's number.
    using TRowEnd = std::function<QString(int)>;
    // A row per place of the round that has a standings record, with a cell per round up to it.
    void WriteStandingRows(THtmlPage& page, int tour, const TRoundCell& roundCell,
                           const TRowEnd& rowEnd = nullptr) const;

    QString SetsText(int diff) const;
    QString PlayerFile(const TBrik& p) const;
    QString PlayerLink(const TBrik& p) const;
    // A link to the opponent's page with the game, seen from the other player, as its tooltip.
    QString GameLink(const THtmlGame& game, const QString& text) const;

    void MakeFolder(const QString& folder) const;
    void Save(const THtmlPage& page, const QString& relativePath) const;
    void SaveBytes(const QByteArray& bytes, const QString& relativePath) const;

    TDialogService& FDialogs;
    // Where the pages of this run are written until they replace Dir.
    QString FWorkDir;
    std::unique_ptr<THtmlLookup> FLookup;
};
