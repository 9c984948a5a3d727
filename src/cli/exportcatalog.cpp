// rondella-cli export-catalog: the final ratings of a tournament written into a catalog file,
// as "Экспорт каталога" does, without the preview.
#include "cli/commands.h"

#include "catalog/catalogexport.h"
#include "cli/session.h"
#include "tournament/turnir.h"

#include <QTextStream>
#include <cstdio>

namespace {

// Keeps the messages: they go to stdout when the export succeeds, else to stderr.
class TKeptMessages : public TDialogService
{
public:
    void ShowMessage(const QString& text, const QString&) override
    {
        Texts.append(QString(text).replace("\r\n", " "));
    }
    TAnswer Ask(const QString&, const QString&, TButtons buttons) override { return FirstAnswer(buttons); }
    bool OpenDocument(const QString&) override { return true; }

    QStringList Texts;
};

int ExportCatalog(const TCommandLine& line)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString catalog = line.Words()[1];
    TSession session(line);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const int finalTab = turnir.Setup.TourCount;
    if (turnir.CurrentTour() < finalTab || finalTab >= turnir.Tabs().size()) {
        err << "rondella-cli export-catalog: the tournament has no final standings yet (round "
            << turnir.CurrentTour() << " of " << finalTab << ")\n";
        return ExitData;
    }
    turnir.SelectTab(finalTab);
    turnir.StandingsOps().SortAndNumerate();
    turnir.Standings().SetNewIK(true);
    // The new ratings are not kept in the tournament file: "Рассчитать новый ИК" makes them.
    turnir.StandingsOps().CalculateNewIK();

    TKeptMessages messages;
    TCatalogExport exporter(messages, [](TNewCatalog&, const QString&) { return true; });
    const bool written = exporter.TryCatalogExport(catalog, StandingsPlayers(turnir.Standings()));
    if (!written) {
        err << messages.Texts.join('\n') << "\n";
        return ExitData;
    }
    out << messages.Texts.join('\n') << ": " << catalog << "\n"
        << TCatalogExport::CountsText(exporter.Counts()) << "\n";
    return ExitOk;
}

} // namespace

const TCommand ExportCatalogCommand{
    "export-catalog",
    "FILE CATALOG",
    "the final ratings written into a catalog file\n"
    "the final standings' new rating coefficients of the tournament FILE written into the catalog\n"
    "file CATALOG (made when missing): players of the catalog are updated by name, the others added;\n"
    "every rating becomes the new one, the catalog ordered by it",
    {},
    ExportCatalog};
