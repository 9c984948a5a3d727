#include "cli/commands.h"

#include "cli/stderrdialogs.h"
#include "model/turnir.h"

#include <QTextStream>
#include <cstdio>

namespace {

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}


const char* const Usage = "usage: rondella-cli COMMAND [ARGS]\n"
                          "commands:\n"
                          "  info FILE   the stored values, the scoring system and the list sizes of a tournament\n"
                          "  html FILE   the tournament's HTML site, under report/ in the working folder\n"
                          "  pdf FILE --report NAME [--round N]   a report as a PDF file in the working folder\n"
                          "  docx FILE --report NAME [--round N]  a report as a Word document in the working folder\n";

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
    TStderrDialogs dialogs;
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
        Err() << Usage;
        return ExitUsage;
    }
    const QString command = args[0];
    const QStringList rest = args.mid(1);
    if (command == "--help" || command == "help") {
        Out() << Usage;
        return ExitOk;
    }
    if (command == "info")
        return Info(rest);
    if (command == "standings")
        return Standings(rest);
    if (command == "html")
        return Html(rest);
    if (command == "pdf")
        return Pdf(rest);
    if (command == "docx")
        return Docx(rest);
    if (command == "export-catalog")
        return ExportCatalog(rest);
    Err() << "rondella-cli: unknown command " << command << "\n" << Usage;
    return ExitUsage;
}
