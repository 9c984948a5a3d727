/*
 * Chooses the site folder from the tournament's date and name, and runs TReporterHTML on lists
 * taken from the tournament. The one-off report and the live update after each round share
 * WriteSite, and differ only in being quiet and in the page refresh.
 */
#include "htmlsite.h"

#include "model/filenames.h"
#include "reports/htmlreporter.h"
#include "reports/swisscrosstable.h"
#include "tournament/turnir.h"

#include <QDir>

namespace {

template <class T> std::vector<T*> Records(const TListView& list, bool shownOnly)
{
    std::vector<T*> records;
    if (shownOnly) {
        for (int row = 0; row < list.RowCount(); ++row)
            records.push_back(list.RowAs<T>(row));
    } else {
        for (T* record : TRecords<T>(list))
            records.push_back(record);
    }
    return records;
}

} // namespace

QString HtmlSiteDir(const QString& programDir, const QString& name, const QDate& date)
{
    // A file system takes names of at most 255 bytes: a long tournament name keeps its start.
    constexpr qsizetype MaxNameBytes = 255;
    QString safe = FileNameSafe(name.left(MaxNameBytes));
    QString folder = date.toString("yyyyMMdd") + "(" + safe + ")";
    // The date and brackets take 10 bytes, so the name keeps at most 245 UTF-8 bytes, which is 122
    // two-byte Cyrillic letters. A trailing surrogate pair is removed whole, so a character is
    // never split.
    while (folder.toUtf8().size() > MaxNameBytes) {
        safe.chop(safe.size() >= 2 && safe.back().isLowSurrogate() ? 2 : 1);
        folder = date.toString("yyyyMMdd") + "(" + safe + ")";
    }
    return QDir(programDir).filePath("report/" + folder) + "/";
}

namespace {

THtmlSiteResult WriteSite(TTurnir& turnir, const QString& programDir, bool live)
{
    const TTurnirSetup& setup = turnir.Setup;
    const QString dir = HtmlSiteDir(programDir, setup.Name, setup.Date.date());
    // The participant count is the list's row count, the same rows Records takes for the shown
    // participants.
    TReporterHTML reporter(turnir.Dialogs(), dir, setup.Name, setup.Date.date(), turnir.Players().RowCount(),
                           setup.TourCount, setup.TurnirMode, Records<TBrik>(turnir.Players(), true),
                           Records<TPair>(turnir.Pairs(), false),
                           Records<TPlayer>(turnir.Standings(), false));
    reporter.Ratings.MaxPoint = turnir.Score().MaxPoint();
    reporter.SwissTable = SwissCrossTable(turnir);
    reporter.Quiet = live;
    // Live pages reload every 60 seconds until the tournament is over, after which they stop
    // refreshing.
    reporter.RefreshSeconds = live && !TournamentOver(turnir) ? 60 : 0;
    return {reporter.TryReportHTML(), reporter.Dir};
}

} // namespace

bool TournamentOver(const TTurnir& turnir)
{
    // The tournament is over only when the current round has reached the planned count and that
    // round is marked finished.
    return turnir.CurrentTour() >= turnir.Setup.TourCount && turnir.TourFinished.Value != 0;
}

THtmlSiteResult ReportHTML(TTurnir& turnir, const QString& programDir)
{
    return WriteSite(turnir, programDir, false);
}

THtmlSiteResult UpdateLiveSite(TTurnir& turnir, const QString& programDir)
{
    return WriteSite(turnir, programDir, true);
}
