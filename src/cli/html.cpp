// rondella-cli html: the tournament's HTML site, written as the print menu's "HTML" writes it.
#include "cli/commands.h"
#include "cli/arguments.h"

#include "tournament/turnir.h"
#include "reports/htmlsite.h"

#include <QDir>

namespace {

const char* const HtmlUsage = "usage: rondella-cli html FILE\n"
                              "  writes the tournament's HTML site into report/ under the working folder\n"
                              "  and prints the site's folder\n";

} // namespace

int Html(const QStringList& args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.value(0) == "--help") {
        out << HtmlUsage;
        return ExitOk;
    }
    if (args.size() != 1 || args[0].startsWith("--")) {
        err << HtmlUsage;
        return ExitUsage;
    }
    TConsoleDialogs dialogs;
    TTurnir turnir(&dialogs);
    if (!turnir.LoadTurnir(args[0]))
        return ExitData;
    const THtmlSiteResult site = ReportHTML(turnir, QDir::currentPath());
    if (!site.Ok)
        return ExitData;
    out << QDir::toNativeSeparators(QDir::cleanPath(site.Dir)) << "\n";
    return ExitOk;
}
