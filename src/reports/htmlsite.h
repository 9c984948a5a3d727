#pragma once
// The "HTML" command without a window: the site of the open tournament in its own folder
// under the program's folder, with the outcome told through the tournament's dialogs.
#include <QDate>
#include <QString>

class TTurnir;

struct THtmlSiteResult
{
    bool Ok = false;
    // The site's folder, ending with a separator; set also when writing failed.
    QString Dir;
};

// programDir + "report/" + the tournament's saving name + "/". Characters a file name cannot
// hold are replaced, so no tournament name leads out of "report".
QString HtmlSiteDir(const QString& programDir, const QString& name, const QDate& date);

THtmlSiteResult ReportHTML(TTurnir& turnir, const QString& programDir);
// The site rewritten after pairs are made and after a round is closed ("Обновлять сайт после
// каждого тура"): without the success question, and while the tournament runs every page
// reloads each minute, so that a venue screen follows the rounds. A failure is told.
THtmlSiteResult UpdateLiveSite(TTurnir& turnir, const QString& programDir);
// Whether the last planned round is closed.
bool TournamentOver(const TTurnir& turnir);
