/*
 * Sends rondella-cli's first argument to one of the commands in Commands, and defines the info,
 * journal and backups commands. RunCommand itself parses only -h/--help and --version and treats
 * everything from the first positional word on as positional. It then hands the words after the
 * command name to that command's TCommandLine. CliUsage lists every command with its Brief and the
 * first line of its Text. Each Run function here takes FILE from the first positional word, whose
 * presence TCommandLine has already checked against Words.
 */
#include "cli/commands.h"

#include "cli/console.h"
#include "cli/session.h"

#include "tournament/backups.h"
#include "tournament/journal.h"
#include "tournament/turnir.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace {

// This order is the order of the command list in CliUsage and of the search in RunCommand.
const TCommand* const Commands[] = {
    &NewCommand,        &SetCommand,       &StartCommand,         &PairCommand,    &ResultsCommand,
    &CloseCommand,      &CancelCommand,    &AbsentCommand,        &ForbidCommand,  &ForceCommand,
    &PairsCommand,      &StandingsCommand, &InfoCommand,          &DemoCommand,    &HtmlCommand,
    &PdfCommand,        &DocxCommand,      &ExportCatalogCommand, &JournalCommand, &ServeCommand,
    &HallResultsCommand, &BackupsCommand};

QString CliUsage()
{
    constexpr int width = 34;
    QString text = "usage: rondella-cli COMMAND [ARGS]   (rondella-cli COMMAND --help for each; --version)\n"
                   "commands:\n";
    for (const TCommand* command : Commands) {
        const QString brief = "  " + command->Brief();
        // A brief shorter than 34 characters is padded to that width. A longer one is followed by
        // a line break and 34 spaces, so every summary starts one space past column 34.
        text += (brief.size() < width ? brief.leftJustified(width) : brief + "\n" + QString(width, ' ')) +
                " " + command->Text.section('\n', 0, 0) + "\n";
    }
    return text;
}

int PairsPerRound(TTurnir& turnir, QTextStream& out)
{
    // QMap keeps its keys sorted, so rounds print in ascending order; a round with records in only
    // one list appears only in that list's lines.
    QMap<int, int> pairs, standings;
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        ++pairs[pair->Tour];
    for (const TPlayer* player : TRecords<TPlayer>(turnir.Standings()))
        ++standings[player->Tour];
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        out << "Пары тура " << it.key() << ": " << it.value() << "\n";
    for (auto it = standings.cbegin(); it != standings.cend(); ++it)
        out << "Положение после тура " << it.key() << ": " << it.value() << "\n";
    // Always 0, which equals ExitOk, so Info can return it directly.
    return 0;
}

int Info(const TCommandLine& line)
{
    TSession session(line);
    // On a failed load this returns ExitData without printing anything here.
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    QTextStream& out = Out();
    // Only integer and string items are printed; any other kind of item in the list is skipped.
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

int Journal(const TCommandLine& line)
{
    const QString file = line.Words()[0];
    // A missing file is a data failure with status 2, not a usage error.
    if (!QFileInfo(file).isFile())
        return Failure(line.Name(), "no tournament file " + file);
    for (const QString& entry : TJournal::Read(file))
        Out() << entry << "\n";
    return ExitOk;
}

int Backups(const TCommandLine& line)
{
    const QString file = line.Words()[0];
    if (!QFileInfo(file).isFile())
        return Failure(line.Name(), "no tournament file " + file);
    for (const TBackup& copy : TBackups::List(file))
        Out() << copy.Text() << "\t" << QDir::toNativeSeparators(copy.FileName) << "\n";
    return ExitOk;
}

} // namespace

// No options: FILE is the only argument.
const TCommand BackupsCommand{
    "backups",
    "FILE",
    "the earlier versions of a tournament file\n"
    "the copies kept in \"NAME.backups\" beside FILE, newest first: a line each with the time of the\n"
    "version, its round and the copy's file; the window restores one with \"Восстановить из копии…\"",
    {},
    Backups};

const TCommand JournalCommand{
    "journal",
    "FILE",
    "the record of changes of a tournament\n"
    "every change made to the tournament FILE, in the window or by this tool, a line each with its\n"
    "time, as \"FILE.journal\" keeps them",
    {},
    Journal};

const TCommand InfoCommand{
    "info",
    "FILE",
    "the stored values, the scoring system and the list sizes\n"
    "the numbers of participants, forbidden and forced pairs, and the pairs and standings records\n"
    "of each round",
    {},
    Info};

int Version()
{
    Out() << "rondella-cli " << RONDELLA_VERSION << "\n";
    return ExitOk;
}

int RunCommand(const QStringList& args)
{
    // Everything after the command's name is the command's own.
    QCommandLineParser parser;
    // Without this, options after the command name, such as a command's own --round, would be
    // parsed here and rejected as unknown.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption(QCommandLineOption("version"));
    if (!parser.parse(QStringList{"rondella-cli"} + args)) {
        Err() << "rondella-cli: " << parser.errorText() << "\n" << CliUsage();
        return ExitUsage;
    }
    const QStringList words = parser.positionalArguments();
    // "help" given as the command word shows the same list as --help.
    if (parser.isSet("help") || words.value(0) == "help") {
        Out() << CliUsage();
        return ExitOk;
    }
    if (parser.isSet("version"))
        return Version();
    // Giving no command is a usage error: the list goes to stderr with status 1.
    if (words.isEmpty()) {
        Err() << CliUsage();
        return ExitUsage;
    }
    for (const TCommand* command : Commands)
        if (command->Name == words[0])
            return TCommandLine(*command).Run(words.mid(1));
    Err() << "rondella-cli: unknown command " << words[0] << "\n" << CliUsage();
    return ExitUsage;
}
