// rondella-cli new: a tournament file with its header, type, scoring system and participants
// taken from a catalog.
#include "cli/commands.h"
#include "cli/session.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>

namespace {

const char* const NewUsage =
    "usage: rondella-cli new FILE --catalog CATALOG [--players all|N|LIST] [--name TEXT] [--date DATE]\n"
    "                        [--rounds R] [--rule 0|1|2] [--system NAME|INDEX] [--tables T]\n"
    "  a new tournament file (an existing file is not overwritten) whose participants are the\n"
    "  players of CATALOG: all of them (the default), the first N, or the entries LIST (entry\n"
    "  numbers separated by commas). DATE is DD.MM.YYYY or YYYY-MM-DD; R rounds (11), pairing\n"
    "  rule 0 first-second, 1 first-last, 2 first-middle (0); the scoring system by name or\n"
    "  index (0: \"Стандарт\"); T tables (10)\n";

// The catalog entries to enter, in the order given; an empty list for an unusable choice.
std::vector<TBrik*> ChosenEntries(const TListView& catalog, const QString& choice, QString& error)
{
    std::vector<TBrik*> entries;
    bool isCount = false;
    const int count = choice.toInt(&isCount);
    if (choice == "all" || isCount) {
        for (TBrik* entry : TRecords<TBrik>(catalog))
            if (!entry->FIO.trimmed().isEmpty() && (!isCount || int(entries.size()) < count))
                entries.push_back(entry);
        if (isCount && int(entries.size()) < count)
            error = QString("the catalog has %1 players").arg(entries.size());
        return entries;
    }
    for (const QString& item : choice.split(',')) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        if (!ok || number < 1 || number > catalog.Count() ||
            catalog.ItemAs<TBrik>(number - 1)->FIO.isEmpty()) {
            error = "no catalog entry " + item.trimmed();
            return {};
        }
        if (std::find(entries.begin(), entries.end(), catalog.ItemAs<TBrik>(number - 1)) != entries.end()) {
            error = "catalog entry " + item.trimmed() + " is given twice";
            return {};
        }
        entries.push_back(catalog.ItemAs<TBrik>(number - 1));
    }
    return entries;
}

QDate DateOf(const QString& text)
{
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return date;
    }
    return QDate();
}

} // namespace

int New(const QStringList& args)
{
    TArguments arguments(
        args, {"--catalog", "--players", "--name", "--date", "--rounds", "--rule", "--system", "--tables"});
    TTurnirSetup setup;
    setup.TourCount = 11;
    if (arguments.Error.isEmpty() && !arguments.Has("--catalog"))
        arguments.Error = "--catalog is needed";
    if (arguments.Error.isEmpty() && arguments.Has("--date") && !DateOf(arguments.Value("--date")).isValid())
        arguments.Error = "--date is DD.MM.YYYY or YYYY-MM-DD";
    bool isCount = false;
    if (arguments.Error.isEmpty() && arguments.Value("--players").toInt(&isCount) < 1 && isCount)
        arguments.Error = "--players N is at least 1";
    for (const auto& [option, value, low, high] :
         {std::tuple{"--rounds", &setup.TourCount, 1, 99}, std::tuple{"--rule", &setup.PairSystem, 0, 2},
          std::tuple{"--tables", &setup.TableCount, 1, 300}})
        if (arguments.Error.isEmpty())
            arguments.Integer(option, *value, low, high);
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 1)
        return Usage("new", NewUsage, arguments);

    TSession session("new", arguments.Words[0]);
    if (QFileInfo::exists(session.FileName))
        return session.Fail(session.FileName + " exists already");
    TTurnir& turnir = session.Turnir;
    TScoreSystems& score = turnir.Score();
    const QString system = arguments.Value("--system", "0");
    bool isIndex = false;
    const int index = system.toInt(&isIndex);
    const int chosen = isIndex ? index : int(score.SystemNames().indexOf(system));
    if (chosen < 0 || chosen >= score.SystemNames().size())
        return session.Fail("no scoring system " + system + "; there are: " + score.SystemNames().join(", "));
    score.cbScoreClick(chosen);

    if (!turnir.Catalog().LoadCatalog(arguments.Value("--catalog")))
        return ExitData;
    QString error;
    const std::vector<TBrik*> entries =
        ChosenEntries(turnir.Catalog().List(), arguments.Value("--players", "all"), error);
    if (!error.isEmpty())
        return session.Fail(error);
    for (TBrik* entry : entries)
        if (!turnir.Catalog().SetChecked(entry, true))
            return session.Fail("cannot enter " + entry->FIO + "; nothing saved");

    setup.Name = arguments.Value("--name", QFileInfo(session.FileName).completeBaseName());
    if (arguments.Has("--date"))
        setup.Date = QDateTime(DateOf(arguments.Value("--date")), QTime());
    turnir.Setup = setup;
    turnir.TurnirNameOK();
    turnir.TypeOK();
    turnir.PlayersOK();
    return session.Save() ? ExitOk : ExitData;
}
