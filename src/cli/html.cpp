// rondella-cli html: the tournament's HTML site, written as the print menu's "HTML" writes it.
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/session.h"

#include "reports/htmlsite.h"
#include "tournament/turnir.h"

#include <QDir>

namespace {

int Html(const TCommandLine& line)
{
    TSession session(line);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const THtmlSiteResult site = ReportHTML(turnir, QDir::currentPath());
    if (!site.Ok)
        return ExitData;
    Out() << QDir::toNativeSeparators(QDir::cleanPath(site.Dir)) << "\n";
    return ExitOk;
}

} // namespace

const TCommand HtmlCommand{
    "html", "FILE", "the HTML site, under report/ in the working folder\nprints the site's folder", {}, Html};
