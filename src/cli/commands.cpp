#include "cli/commands.h"

#include "cli/arguments.h"

#include "tournament/turnir.h"

#include <QMap>

namespace {

const char* const CliUsage =
    "usage: rondella-cli COMMAND [ARGS]   (rondella-cli COMMAND --help for each; --version)\n"
    "commands:\n"
    "  new FILE --catalog CATALOG ...   a new tournament with participants from a catalog\n"
    "  start FILE                       start the tournament\n"
    "  pair FILE [--report] [--force]   pair the current round\n"
    "  results FILE --test MODE|--from TESTFILE   results for the current round\n"
    "  close FILE [--force]             close the current round\n"
    "  cancel FILE [--force]            cancel the last round\n"
    "  absent FILE NUMBER [--off]       a participant absent from the next round\n"
    "  forbid FILE A [B] --round R      a forbidden pair\n"
    "  force FILE A [B] --round R       a forced pair\n"
    "  pairs FILE [--round N]           the pairs of a round\n"
    "  standings FILE [--round N]       the standings after a round\n"
    "  info FILE                        the stored values, the scoring system and the list sizes\n"
    "  demo DIR [--players N] ...       a whole tournament with random results\n"
    "  html FILE                        the HTML site, under report/ in the working folder\n"
    "  pdf FILE --report NAME [--round N]    a report as a PDF file in the working folder\n"
    "  docx FILE --report NAME [--round N]   a report as a Word document in the working folder\n"
    "  export-catalog FILE CATALOG      the final ratings written into a catalog file\n";

int PairsPerRound(TTurnir& turnir, QTextStream& out)
{
    QMap<int, int> pairs, standings;
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        ++pairs[pair->Tour];
    for (const TPlayer* player : TRecords<TPlayer>(turnir.Standings()))
        ++standings[player->Tour];
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        out << "Пары тура " << it.key() << ": " << it.value() << "\n";
    for (auto it = standings.cbegin(); it != standings.cend(); ++it)
        out << "Положение после тура " << it.key() << ": " << it.value() << "\n";
    return 0;
}

int Info(const QStringList& args)
{
    if (args.size() != 1 || args[0] == "--help") {
        (args.value(0) == "--help" ? Out() : Err()) << "usage: rondella-cli info FILE\n";
        return args.value(0) == "--help" ? ExitOk : ExitUsage;
    }
    TConsoleDialogs dialogs;
    TTurnir turnir(&dialogs);
    if (!turnir.LoadTurnir(args[0]))
        return ExitData;
    QTextStream& out = Out();
    for (const TSavingList::TItem& item : turnir.SaveList().Items()) {
        if (auto* value = std::get_if<TInteger*>(&item))
            out << (*value)->SectionName << "=" << (*value)->Value << "\n";
        else if (auto* text = std::get_if<TString*>(&item))
            out << (*text)->SectionName << "=" << (*text)->Value << "\n";
    }
    out << "Система очков: " << turnir.Score().SystemName() << "\n";
    out << "Участники: " << turnir.Players().Count() << "\n";
    out << "Запрещенные пары: " << turnir.ProhibitPairs().Count() << "\n";
    out << "Принудительные пары: " << turnir.ForcedPairs().Count() << "\n";
    return PairsPerRound(turnir, out);
}

} // namespace

int RunCommand(const QStringList& args)
{
    if (args.isEmpty()) {
        Err() << CliUsage;
        return ExitUsage;
    }
    const QString command = args[0];
    const QStringList rest = args.mid(1);
    if (command == "--help" || command == "help") {
        Out() << CliUsage;
        return ExitOk;
    }
    if (command == "--version") {
        Out() << "rondella-cli " << RONDELLA_VERSION << "\n";
        return ExitOk;
    }
    static const QMap<QString, int (*)(const QStringList&)> commands = {{"new", New},
                                                                        {"start", Start},
                                                                        {"pair", Pair},
                                                                        {"results", Results},
                                                                        {"close", Close},
                                                                        {"cancel", Cancel},
                                                                        {"absent", Absent},
                                                                        {"forbid", Forbid},
                                                                        {"force", Force},
                                                                        {"pairs", Pairs},
                                                                        {"standings", Standings},
                                                                        {"info", Info},
                                                                        {"demo", Demo},
                                                                        {"html", Html},
                                                                        {"pdf", Pdf},
                                                                        {"docx", Docx},
                                                                        {"export-catalog", ExportCatalog}};
    if (const auto found = commands.find(command); found != commands.end())
        return (*found)(rest);
    Err() << "rondella-cli: unknown command " << command << "\n" << CliUsage;
    return ExitUsage;
}
