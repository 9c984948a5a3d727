// rondella-cli new: a tournament file with its header, type, scoring system and participants
// taken from a catalog; rondella-cli set: the header of a tournament file changed.
#include "cli/commands.h"
#include "cli/session.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>

namespace {

// The catalog entries to enter, in the order given; an empty list for an unusable choice.
std::vector<TBrik*> ChosenEntries(const TListView& catalog, const QString& choice, QString& error)
{
    // An empty result with error set means the choice was unusable; a short catalog sets error but
    // still returns the entries found, so callers must check error first.
    std::vector<TBrik*> entries;
    bool isCount = false;
    // A lone number is read as a count, so "3" means the first three named entries, not entry 3;
    // "all" and a count both walk the catalog in its own order.
    const int count = choice.toInt(&isCount);
    if (choice == "all" || isCount) {
        for (TBrik* entry : TRecords<TBrik>(catalog))
            if (!entry->FIO.trimmed().isEmpty() && (!isCount || int(entries.size()) < count))
                entries.push_back(entry);
        // Entries whose name is blank after trimming are skipped, so a count is compared against
        // named entries only.
        if (isCount && int(entries.size()) < count)
            error = QString("the catalog has %1 players").arg(entries.size());
        return entries;
    }
    // Otherwise a comma-separated list of 1-based entry numbers: "2, 5" gives items "2" and " 5",
    // trimmed to entries 2 and 5.
    for (const QString& item : choice.split(',')) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        // An entry number outside 1 to Count, or one whose name is empty, stops the whole choice.
        if (!ok || number < 1 || number > catalog.Count() ||
            catalog.ItemAs<TBrik>(number - 1)->FIO.isEmpty()) {
            error = "no catalog entry " + item.trimmed();
            return {};
        }
        // Duplicates are found by pointer, so "4,4" is refused even though each item alone is
        // valid.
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
    // Formats are tried in order and the first valid date wins; an empty QDate means none matched.
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return date;
    }
    return QDate();
}

int New(const TCommandLine& line)
{
    // Options are checked before the session is made, so a wrong date never touches any file.
    if (line.IsSet("date") && !DateOf(line.Value("date")).isValid())
        return line.Wrong("--date is DD.MM.YYYY or YYYY-MM-DD");
    bool isCount = false;
    // Values like "all" or "1,3" do not parse, leave isCount false and pass; only a numeric value
    // below 1 is refused here.
    if (line.Value("players").toInt(&isCount) < 1 && isCount)
        return line.Wrong("--players N is at least 1");
    TTurnirSetup setup;
    // An option not given keeps TTurnirSetup's own default.
    setup.TourCount = line.Number("rounds", setup.TourCount);
    setup.PairSystem = line.Number("rule", setup.PairSystem);
    setup.TableCount = line.Number("tables", setup.TableCount);

    TSession session(line);
    // An existing file is refused before the catalog is read, so it is never overwritten.
    if (QFileInfo::exists(session.FileName))
        return session.Fail(session.FileName + " exists already");
    TTurnir& turnir = session.Turnir;
    TScoreSystems& score = turnir.Score();
    const QString system = line.Value("system", "0");
    bool isIndex = false;
    const int index = system.toInt(&isIndex);
    // A value that parses as an integer is always taken as an index, even if some system bears
    // that name; an unknown name gives -1 from indexOf and fails the range check.
    const int chosen = isIndex ? index : int(score.SystemNames().indexOf(system));
    if (chosen < 0 || chosen >= score.SystemNames().size())
        return session.Fail("no scoring system " + system + "; there are: " + score.SystemNames().join(", "));
    score.cbScoreClick(chosen);

    // No message is printed here when the catalog cannot be loaded.
    if (!turnir.Catalog().LoadCatalog(line.Value("catalog")))
        return ExitData;
    QString error;
    const std::vector<TBrik*> entries =
        ChosenEntries(turnir.Catalog().List(), line.Value("players", "all"), error);
    if (!error.isEmpty())
        return session.Fail(error);
    // Only the first refused entry is reported, and the session is not saved, so no file appears.
    const std::vector<TBrik*> refused = turnir.Catalog().EnterEntries(entries);
    if (!refused.empty()) {
        turnir.Catalog().ShowRefusal(*refused.front());
        return session.Fail("cannot enter " + refused.front()->FIO + "; nothing saved");
    }

    // Without --name the file's name before its last dot is used: "cup.v2.rnd" gives "cup.v2".
    setup.Name = line.Value("name", QFileInfo(session.FileName).completeBaseName());
    if (line.IsSet("date"))
        setup.Date = QDateTime(DateOf(line.Value("date")), QTime());
    setup.Place = line.Value("place");
    setup.Arbiter = line.Value("referee");
    // The whole setup replaces the tournament's one inside a single change, then the header, type
    // and players are confirmed in that order.
    turnir.Change("Новый турнир", [&] {
        turnir.Setup = setup;
        turnir.TurnirNameOK();
        turnir.TypeOK();
        turnir.PlayersOK();
    });
    return session.Save() ? ExitOk : ExitData;
}

const QStringList HeaderOptions = {"name", "date", "place", "referee"};

int Set(const TCommandLine& line)
{
    // With no header option the command would save an unchanged file, so it is refused before
    // loading.
    if (std::none_of(HeaderOptions.begin(), HeaderOptions.end(),
                     [&line](const QString& option) { return line.IsSet(option); }))
        return line.Wrong("give at least one of --name, --date, --place, --referee");
    if (line.IsSet("date") && !DateOf(line.Value("date")).isValid())
        return line.Wrong("--date is DD.MM.YYYY or YYYY-MM-DD");
    TSession session(line);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    // Only the fields given are overwritten; the others keep their saved values.
    turnir.Change("Название турнира", [&] {
        if (line.IsSet("name"))
            turnir.Setup.Name = line.Value("name");
        if (line.IsSet("date"))
            turnir.Setup.Date = QDateTime(DateOf(line.Value("date")), QTime());
        if (line.IsSet("place"))
            turnir.Setup.Place = line.Value("place");
        if (line.IsSet("referee"))
            turnir.Setup.Arbiter = line.Value("referee");
        turnir.TurnirNameOK();
    });
    return session.Save() ? ExitOk : ExitData;
}

} // namespace

const TCommand NewCommand{
    "new",
    "FILE",
    "a new tournament with participants from a catalog\n"
    "(an existing FILE is not overwritten)",
    {Valued("catalog", "CATALOG", "the catalog of the players").Required(),
     Valued("players", "all|N|LIST",
            "all players of the catalog (the default), the first N, or the entries LIST (entry\n"
            "numbers separated by commas)"),
     Valued("name", "TEXT", "the tournament's name (default: the file's name)"),
     Valued("date", "DATE", "the tournament's date, DD.MM.YYYY or YYYY-MM-DD"),
     Valued("place", "TEXT", "the venue"), Valued("referee", "TEXT", "the chief referee"),
     Number("rounds", "R", 1, 99, "the number of rounds (11)"),
     Number("rule", "0|1|2", 0, 2, "the pairing rule: 0 first-second, 1 first-last, 2 first-middle (0)"),
     Valued("system", "NAME|INDEX", "the scoring system by name or index (0: \"Стандарт\")"),
     Number("tables", "T", 1, 300, "the number of tables (10)")},
    New};

const TCommand SetCommand{"set",
                          "FILE",
                          "the header of a tournament changed\n"
                          "the name, date, venue and chief referee that the documents and the site show",
                          {Valued("name", "TEXT", "the tournament's name"),
                           Valued("date", "DATE", "the tournament's date, DD.MM.YYYY or YYYY-MM-DD"),
                           Valued("place", "TEXT", "the venue"),
                           Valued("referee", "TEXT", "the chief referee"), BreakLockSwitch()},
                          Set};
