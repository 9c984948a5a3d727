/*
 * Tests the player catalog of a tournament. It covers reading catalog files line by line in
 * several encodings, reporting lines that do not read as records, saving through a temporary file,
 * filtering and sorting the shown rows, and numbering entries. It also covers checking or
 * unchecking entries to enter or remove participants, both before and during a tournament. The
 * Catalog fixture gives each test a tournament with recording dialogs and a temporary folder. The
 * last test compares entering all entries at once with entering them one by one, using a text
 * snapshot of the tournament.
 */
#include "catalog/catalog.h"
#include "model/textfile.h"
#include "standings/standingsfixture.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"
#include "tournament/catalogsync.h"
#include "tournament/turnir.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Names are in row order, that is, as the list shows them after filter and sort.
QStringList Names(const TListView& list)
{
    QStringList names;
    for (int r = 0; r < list.RowCount(); ++r)
        names << list.RowAs<TBrik>(r)->FIO;
    return names;
}

} // namespace

class Catalog : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    TRecordingDialogs Dialogs;
    TTurnir Turnir{&Dialogs};
    // Declared after Turnir, so the reference binds to a catalog that already exists.
    TCatalog& Cat = Turnir.Catalog();
    QString Path(const QString& name) const { return Dir.filePath(name); }
    void Write(const QString& name, const QString& text) { ASSERT_TRUE(WriteTextFile(Path(name), text)); }
    QStringList ParticipantNames() const { return Names(Turnir.Players()); }
};

TEST_F(Catalog, LinesBecomeEntriesNumberedByPosition)
{
    // There are three lines: one in braces with a decimal-comma rating, an empty line, and one
    // without braces. Each line becomes an entry numbered by its position, so the empty line is
    // entry 2 with an empty name.
    Write("players.txt", "{Иванов И.\t2\t1400,5\t0\t0\tRUS\t0}\r\n\r\nСивцев\t2\t1400\t0\t0\tRUS\t1\n");
    ASSERT_TRUE(Cat.LoadCatalog(Path("players.txt")));
    ASSERT_EQ(Cat.List().Count(), 3);
    const auto* blank = Cat.List().ItemAs<TBrik>(1);
    EXPECT_EQ(blank->CatalogNumber, 2);
    EXPECT_EQ(blank->FIO, "");
    const auto* bare = Cat.List().ItemAs<TBrik>(2);
    EXPECT_EQ(bare->CatalogNumber, 3);
    EXPECT_EQ(bare->FIO, "Сивцев");
    EXPECT_EQ(bare->Level, 2);
    EXPECT_DOUBLE_EQ(bare->Rating, 1400);
    EXPECT_EQ(bare->Sex, 0);
    EXPECT_EQ(bare->League, 0);
    EXPECT_EQ(bare->Federation, "RUS");
    EXPECT_TRUE(bare->NewPlayer);
    EXPECT_EQ(Cat.List().RowText(2, 2), "2");
    EXPECT_EQ(Cat.List().RowText(2, 4), "Муж.");
    EXPECT_EQ(Cat.List().RowText(2, 5), "Высшая");

    // Declining keeps the list; a file that cannot be read leaves it empty, with the reason.
    Dialogs.Answers = {TAnswer::Cancel};
    EXPECT_FALSE(Cat.CheckAndLoad(Path("missing.txt")));
    EXPECT_EQ(Cat.List().Count(), 3);
    EXPECT_TRUE(Cat.CheckAndLoad(Path("missing.txt")));
    EXPECT_EQ(Dialogs.Questions.at(0).Text, "Загрузить новый список игроков?");
    EXPECT_EQ(Dialogs.Questions.at(0).Caption, "Предупреждение");
    EXPECT_EQ(Dialogs.Questions.at(0).Buttons, TButtons::OkCancel);
    EXPECT_EQ(Cat.List().Count(), 0);
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_TRUE(Dialogs.Messages[0].Text.contains("missing.txt"));
}

// Windows-1251 unless a byte-order mark names the encoding; any line break ends a line.
TEST_F(Catalog, ALineThatCannotBeReadIsLoadedInPlaceAndReported)
{
    struct TCase
    {
        QString Line;
        QString FIO;
    };
    // Each line's values after the name are the same: level 1, rating 1500, female, first
    // league, LAT.
    const std::vector<TCase> cases{{"{}{Петров}{\t1\t1500\t1\t1\tLAT\t0}", "}{Петров}{"},
                                   {"{{Сидоров}}\t1\t1500\t1\t1\tLAT\t0}", "{Сидоров}}"},
                                   {"{Ив\tанов\t1\t1500\t1\t1\tLAT\t0}", "Ив анов"},
                                   {"Ко{зл}ов\t1\t1500\t1\t1\tLAT\t0", "Ко{зл}ов"}};
    for (const TCase& c : cases) {
        Cat.Clear();
        Dialogs.Messages.clear();
        Write("p.txt",
              "{Иванов\t0\t1400\t0\t0\tRUS\t0}\r\n" + c.Line + "\r\n{Орлов\t0\t1300\t0\t0\tRUS\t0}\r\n");
        ASSERT_TRUE(Cat.LoadCatalog(Path("p.txt"))) << c.Line.toStdString();
        ASSERT_EQ(Cat.List().Count(), 3) << c.Line.toStdString();
        const auto* entry = Cat.List().ItemAs<TBrik>(1);
        EXPECT_EQ(entry->FIO, c.FIO);
        EXPECT_EQ(entry->Level, 3) << c.Line.toStdString();
        EXPECT_DOUBLE_EQ(entry->Rating, 1500) << c.Line.toStdString();
        EXPECT_EQ(entry->Sex, 1) << c.Line.toStdString();
        EXPECT_EQ(entry->League, 1) << c.Line.toStdString();
        EXPECT_EQ(entry->Federation, "LAT") << c.Line.toStdString();
        EXPECT_EQ(Cat.List().ItemAs<TBrik>(2)->FIO, "Орлов");
        ASSERT_EQ(Dialogs.Messages.size(), 1u) << c.Line.toStdString();
        EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith("Строки каталога " + Path("p.txt") +
                                                        " не прочитаны как записи: 2.\r\n"))
            << Dialogs.Messages[0].Text.toStdString();
    }
}

TEST_F(Catalog, ANameThatCannotBeStoredIsNotEntered)
{
    Write("p.txt", "{Иванов\t0\t1400\t0\t0\tRUS\t0}\r\n{}{Петров}{\t0\t1500\t0\t0\tRUS\t0}\r\n");
    ASSERT_TRUE(Cat.LoadCatalog(Path("p.txt")));
    Dialogs.Messages.clear();
    TBrik* petrov = Cat.List().ItemAs<TBrik>(1);
    // Braces in the name cannot be written back to the catalog, so the check is refused with a
    // message and the entry stays unchecked.
    EXPECT_FALSE(Cat.SetChecked(petrov, true));
    EXPECT_FALSE(petrov->Checked);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Text,
              "Невозможно добавить игрока '}{Петров}{': фигурные скобки и табуляция в ФИО не сохраняются");
    // EnterEntries enters what it can and returns the entries it refused.
    const std::vector<TBrik*> refused = Cat.EnterEntries({Cat.List().ItemAs<TBrik>(0), petrov});
    EXPECT_EQ(refused, std::vector<TBrik*>{petrov});
    EXPECT_EQ(ParticipantNames(), QStringList{"Иванов"});
}

TEST_F(Catalog, EncodingsAndLineBreaks)
{
    const auto text = [](const QString& lineBreak) {
        return "{Ёлкин\t0\t1500\t0\t0\tRUS\t0}" + lineBreak + "{Щукина\t1\t1400\t1\t1\tLAT\t0}" + lineBreak;
    };
    const auto utf16 = [](QStringEncoder::Encoding encoding, const QString& s) {
        QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
        return QByteArray(encoder(s));
    };
    // Each file holds the same two names: code page with CR LF, UTF-8 with its byte-order mark and
    // LF, UTF-16 LE with CR only, and UTF-16 BE with CR LF.
    const std::vector<std::pair<const char*, QByteArray>> files = {
        {"cp1251", EncodeWindows1251(text("\r\n"))},
        {"utf8", "\xEF\xBB\xBF" + text("\n").toUtf8()},
        {"utf16le", utf16(QStringEncoder::Utf16LE, text("\r"))},
        {"utf16be", utf16(QStringEncoder::Utf16BE, text("\r\n"))},
    };
    for (const auto& [name, bytes] : files) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        Cat.Clear();
        ASSERT_TRUE(Cat.LoadCatalog(Path(name))) << name;
        EXPECT_EQ(Names(Cat.List()), QStringList({"Ёлкин", "Щукина"})) << name;
    }

    // Written back in the code page, no mark; a name it cannot hold keeps the file in UTF-8.
    Cat.ActualCatalog = Path("written.txt");
    ASSERT_TRUE(Cat.SaveCatalog());
    QFile written(Cat.ActualCatalog);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), EncodeWindows1251(text("\r\n")));
    written.close();
    // Ω has no code-page byte, so this save falls back to UTF-8 with the mark, and the file loads
    // back with both names.
    Cat.List().ItemAs<TBrik>(1)->FIO = "Ωmega";
    ASSERT_TRUE(Cat.SaveCatalog());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("\xEF\xBB\xBF"));
    ASSERT_TRUE(Cat.CheckAndLoad(Cat.ActualCatalog));
    EXPECT_EQ(Names(Cat.List()), QStringList({"Ёлкин", "Ωmega"}));
}

TEST_F(Catalog, TemporaryNames)
{
    // Every lower-case ".txt" is replaced by ".$$$". With none, as in "list.TXT", ".$$$" is
    // appended.
    EXPECT_EQ(TCatalog::TempName("players.txt"), "players.$$$");
    EXPECT_EQ(TCatalog::TempName("a.txt.txt"), "a.$$$.$$$");
    EXPECT_EQ(TCatalog::TempName("list.TXT"), "list.TXT.$$$");
}

TEST_F(Catalog, FiltersAndSorting)
{
    Write("p.txt", "{Иванов\t0\t1500\t0\t0\tRUS\t0}\r\n{Сивцев\t0\t1600\t0\t1\tUSA\t0}\r\n"
                   "{Петров\t4\t1700\t1\t0\tLAT\t0}\r\n");
    ASSERT_TRUE(Cat.LoadCatalog(Path("p.txt")));
    TCatalogFilter filter;
    // The name filter matches part of a name in either case: "ив" finds Иванов and, inside its
    // name, Сивцев.
    filter.FIO = "ив";
    Cat.SetFilter(filter);
    EXPECT_EQ(Names(Cat.List()), QStringList({"Иванов", "Сивцев"}));
    filter = TCatalogFilter();
    // The federation filter also matches part of a value: "us" finds RUS and USA.
    filter.Federation = "us";
    Cat.SetFilter(filter);
    EXPECT_EQ(Names(Cat.List()), QStringList({"Иванов", "Сивцев"}));
    // Filters combine: neither match has sex 1, so no row shows.
    filter.Sex = 1;
    Cat.SetFilter(filter);
    EXPECT_TRUE(Names(Cat.List()).isEmpty());
    Cat.SetFilter(TCatalogFilter());
    // The first click on column 1 sorts ascending, and the second reverses the order.
    Cat.List().ColumnClick(1);
    EXPECT_EQ(Names(Cat.List()), QStringList({"Иванов", "Петров", "Сивцев"}));
    Cat.List().ColumnClick(1);
    EXPECT_EQ(Names(Cat.List()), QStringList({"Сивцев", "Петров", "Иванов"}));
}

TEST_F(Catalog, SavingWritesEveryEntryInEntryOrderThroughATemporaryFile)
{
    // The Russian locale writes 1600,5 with a comma.
    TLocaleGuard ru(QLocale::Russian);
    Write("players.txt", "{Б\t0\t1500\t0\t0\tRUS\t0}\r\n{А\t0\t1600,5\t0\t0\tRUS\t0}\r\n");
    Cat.ActualCatalog = Path("players.txt");
    ASSERT_TRUE(Cat.LoadCatalog(Cat.ActualCatalog));
    // Sort and filter are set, yet the file below keeps entry order and every entry, with the new
    // one last at rating 1200 and no federation.
    Cat.List().ColumnClick(1);
    TCatalogFilter hideAll;
    hideAll.FIO = "нет таких";
    Cat.SetFilter(hideAll);
    Cat.AddEntry(Cat.NewEntry())->FIO = "Новый";
    ASSERT_TRUE(Cat.SaveCatalog());
    EXPECT_EQ(Dialogs.Questions.back().Text,
              "Файл '" + Path("players.txt") + "' существует.\r\n Перезаписать?");
    EXPECT_EQ(Dialogs.Messages.back().Text, "Список игроков сохранен в файле '" + Path("players.txt") + "'");
    QString text;
    ASSERT_TRUE(ReadTextFile(Path("players.txt"), text));
    EXPECT_EQ(
        text,
        "{Б\t0\t1500\t0\t0\tRUS\t0}\r\n{А\t0\t1600,5\t0\t0\tRUS\t0}\r\n{Новый\t0\t1200\t0\t0\t\t0}\r\n");
    EXPECT_FALSE(QFile::exists(Path("players.$$$")));
    EXPECT_FALSE(Cat.IsDataChange);

    // Declining the overwrite question makes the save fail.
    Dialogs.Answers = {TAnswer::No};
    EXPECT_FALSE(Cat.SaveCatalog());
}

TEST_F(Catalog, FailedSaveKeepsTheOldCatalog)
{
    Write("players.txt", "{Старый\t0\t1500\t0\t0\tRUS\t0}\r\n");
    // A folder named like the temporary file makes the save fail while players.txt keeps its old
    // text. The edited flag stays set, so the changes can still be saved.
    ASSERT_TRUE(QDir(Dir.path()).mkdir("players.$$$")); // the temporary file cannot be written
    Cat.ActualCatalog = Path("players.txt");
    Cat.AddEntry(Cat.NewEntry())->FIO = "Новый";
    EXPECT_FALSE(Cat.SaveCatalog());
    EXPECT_EQ(Dialogs.Messages.back().Text,
              "Не удалось получить доступ к файлу '" + Path("players.txt") + "'");
    EXPECT_EQ(Dialogs.Messages.back().Caption, "Нет доступа к файлу");
    EXPECT_TRUE(Cat.IsDataChange);
    QString text;
    ASSERT_TRUE(ReadTextFile(Path("players.txt"), text));
    EXPECT_EQ(text, "{Старый\t0\t1500\t0\t0\tRUS\t0}\r\n");
}

TEST_F(Catalog, NumbersAfterDeletion)
{
    for (int i = 0; i < 3; ++i)
        Cat.AddEntry(Cat.NewEntry())->FIO = QString("Игрок %1").arg(i + 1);
    Cat.List().RefreshAll();
    EXPECT_DOUBLE_EQ(Cat.List().ItemAs<TBrik>(0)->Rating, 1200);
    ASSERT_TRUE(Cat.DeleteEntry(Cat.List().ItemAs<TBrik>(0)));
    EXPECT_EQ(Dialogs.Questions.back().Text, "Удалить игрока 'Игрок 1'?");
    // The next entry takes the count + 1 and may repeat a number still shown.
    TBrik* added = Cat.AddEntry(Cat.NewEntry());
    added->FIO = "Игрок 4";
    Cat.List().RefreshAll();
    // Two entries remain, so the new one gets 2 + 1 = 3, the same number Игрок 3 still shows.
    EXPECT_EQ(added->CatalogNumber, 3);
    EXPECT_EQ(Cat.List().RowText(1, 0), "3");
    EXPECT_EQ(Cat.List().RowText(2, 0), "3");

    // Saved and loaded again, the numbers are the line positions.
    Cat.ActualCatalog = Path("players.txt");
    ASSERT_TRUE(Cat.SaveCatalog());
    ASSERT_TRUE(Cat.CheckAndLoad(Cat.ActualCatalog));
    EXPECT_EQ(Names(Cat.List()), QStringList({"Игрок 2", "Игрок 3", "Игрок 4"}));
    for (int r = 0; r < Cat.List().RowCount(); ++r)
        EXPECT_EQ(Cat.List().RowAs<TBrik>(r)->CatalogNumber, r + 1);
}

TEST_F(Catalog, CheckingEntersAndRemovesParticipants)
{
    Write("p.txt", "{Иванов\t0\t1500\t0\t0\tRUS\t0}\r\n{Петров\t0\t1600\t0\t0\tRUS\t0}\r\n");
    ASSERT_TRUE(Cat.LoadCatalog(Path("p.txt")));
    // Checking(true, nullptr) checks every entry, entering both players numbered 1 and 2 and
    // counting them in the header.
    Cat.Checking(true, nullptr);
    ASSERT_EQ(Turnir.Players().Count(), 2);
    EXPECT_EQ(Turnir.Players().ItemAs<TBrik>(1)->CatalogNumber, 2);
    EXPECT_EQ(Turnir.Header().Players, 2);
    EXPECT_TRUE(Cat.List().RowChecked(0));

    // Loading again marks the entries that are participants.
    TCatalog other(&Turnir, &Dialogs);
    ASSERT_TRUE(other.LoadCatalog(Path("p.txt")));
    EXPECT_TRUE(other.List().ItemAs<TBrik>(1)->Checked);
    // A second entry of the same player is refused.
    TBrik* twin = other.List().ItemAs<TBrik>(1);
    twin->Checked = false;
    EXPECT_FALSE(other.SetChecked(twin, true));
    EXPECT_EQ(Dialogs.Messages.back().Text, "Невозможно добавить игрока т.к. он уже добавлен");
    EXPECT_EQ(Turnir.Players().Count(), 2);

    // Unchecking Иванов removes him, and Петров is renumbered 1.
    Cat.SetChecked(Cat.List().ItemAs<TBrik>(0), false);
    EXPECT_EQ(Turnir.Players().Count(), 1);
    EXPECT_EQ(Turnir.Players().ItemAs<TBrik>(0)->FIO, "Петров");
    EXPECT_EQ(Turnir.Players().ItemAs<TBrik>(0)->CatalogNumber, 1);
}

TEST_F(Catalog, LateEntryAndRefusedRemovals)
{
    Write("p.txt",
          "{А\t0\t1500\t0\t0\tRUS\t0}\r\n{Б\t0\t1500\t0\t0\tRUS\t0}\r\n{В\t0\t1500\t0\t0\tRUS\t0}\r\n");
    ASSERT_TRUE(Cat.LoadCatalog(Path("p.txt")));
    TBrik* a = Cat.List().ItemAs<TBrik>(0);
    TBrik* b = Cat.List().ItemAs<TBrik>(1);
    TBrik* late = Cat.List().ItemAs<TBrik>(2);
    Cat.SetChecked(a, true);
    Cat.SetChecked(b, true);
    // Round 3 is open: standings of rounds 0 to 2, pairs of rounds 1 to 3.
    TTournamentBuilder build(Turnir);
    for (int tour = 0; tour <= 2; ++tour)
        for (int i = 0; i < 2; ++i)
            build.AddStanding(tour, Turnir.Players().ItemAs<TBrik>(i));
    for (int tour = 1; tour <= 3; ++tour)
        build.AddPair(tour, Turnir.Players().ItemAs<TBrik>(0), Turnir.Players().ItemAs<TBrik>(1));
    // The late entry gets a standing of status 1 for each of rounds 0 to 2. It also gets a pair as
    // First for each of rounds 1 to 3, with status 1, each numbered by its place in the pairs
    // collection.
    ASSERT_TRUE(Cat.SetChecked(late, true));
    const TBrik* entered = Turnir.Players().ItemAs<TBrik>(2);
    std::vector<int> recordTours, pairTours;
    for (const TPlayer* p : TRecords<TPlayer>(Turnir.Standings()))
        if (p->Player == entered) {
            recordTours.push_back(p->Tour);
            EXPECT_EQ(p->Status, 1);
        }
    for (const TPair* p : TRecords<TPair>(Turnir.Pairs()))
        if (p->First == entered) {
            pairTours.push_back(p->Tour);
            EXPECT_EQ(p->Status, 1);
            const auto& pairs = Turnir.Pairs().FCollection();
            EXPECT_EQ(p->Number, std::find_if(pairs.begin(), pairs.end(), [p](const auto& item) {
                                     return item.get() == p;
                                 }) - pairs.begin());
        }
    EXPECT_EQ(recordTours, std::vector<int>({0, 1, 2}));
    EXPECT_EQ(pairTours, std::vector<int>({1, 2, 3}));

    // A player with a game stays; the one with free pairs only leaves with his records.
    EXPECT_FALSE(Cat.SetChecked(a, false));
    EXPECT_EQ(Dialogs.Messages.back().Text, "Невозможно удалить игрока т.к. уже есть с ним игры");
    EXPECT_TRUE(a->Checked);
    // The late player had only those status-1 pairs, so he leaves with them. That brings the
    // tournament back to 6 standings (3 rounds × 2) and 3 pairs.
    EXPECT_TRUE(Cat.SetChecked(late, false));
    EXPECT_EQ(Turnir.Players().Count(), 2);
    EXPECT_EQ(Turnir.Standings().Count(), 6);
    EXPECT_EQ(Turnir.Pairs().Count(), 3);

    // An entry renamed after entry no longer names a participant.
    b->FIO = "Б переименован";
    // After the rename the entry matches no participant by name, so unchecking fails.
    EXPECT_FALSE(Cat.SetChecked(b, false));
}

// "Удалить" in the participants list: a player the catalog shows leaves through its check box.
TEST_F(Catalog, DeletingAParticipantGoesThroughTheCatalog)
{
    Write("p.txt",
          "{А\t0\t1500\t0\t0\tRUS\t0}\r\n{Б\t0\t1500\t0\t0\tRUS\t0}\r\n{В\t0\t1500\t0\t0\tRUS\t0}\r\n");
    ASSERT_TRUE(Cat.LoadCatalog(Path("p.txt")));
    Cat.Checking(true, nullptr);
    ASSERT_EQ(Turnir.Players().Count(), 3);
    // Participants are looked up by name through TCatalogSync.
    const auto participant = [this](const QString& fio) { return TCatalogSync(Turnir).GetBrikByFIO(fio); };

    // BrikDelete returns 1 here because the catalog handles the deletion, unchecking row А and
    // renumbering the rest from 1.
    EXPECT_EQ(Turnir.BrikDelete(participant("А")), 1);
    EXPECT_EQ(ParticipantNames(), QStringList({"Б", "В"}));
    EXPECT_FALSE(Cat.List().RowAs<TBrik>(0)->Checked);
    EXPECT_EQ(Turnir.Players().RowAs<TBrik>(0)->CatalogNumber, 1);

    // The catalog was loaded before the participants came (a tournament opened afterwards):
    // its row shows no mark, and still the catalog takes the deletion over.
    Cat.List().RowAs<TBrik>(1)->Checked = false;
    EXPECT_EQ(Turnir.BrikDelete(participant("Б")), 1);
    EXPECT_EQ(ParticipantNames(), QStringList({"В"}));

    // A player with a game stays, and his row is checked again.
    TTournamentBuilder(Turnir).AddPair(1, participant("В"), nullptr);
    Cat.List().RowAs<TBrik>(2)->Checked = false;
    // The deletion is refused because of the game, and the row gets its check back.
    EXPECT_EQ(Turnir.BrikDelete(participant("В")), 1);
    EXPECT_EQ(ParticipantNames(), QStringList({"В"}));
    EXPECT_TRUE(Cat.List().RowAs<TBrik>(2)->Checked);
    EXPECT_EQ(Dialogs.Messages.back().Text, "Невозможно удалить игрока т.к. уже есть с ним игры");

    // A row the filter hides is not the catalog's: the participants list deletes by itself.
    TCatalogFilter hideAll;
    hideAll.FIO = "нет таких";
    Cat.SetFilter(hideAll);
    // 0 means the catalog did not act, and the participants list deletes on its own.
    EXPECT_EQ(Turnir.BrikDelete(participant("В")), 0);
}

namespace {

// What entering leaves behind: participants in row and collection order with their numbers,
// the absent records and free pairs of the rounds under way, the standings shown.
QStringList EnteredState(TTurnir& turnir)
{
    QStringList state;
    for (int r = 0; r < turnir.Players().RowCount(); ++r)
        state << "row " + turnir.Players().Row(r)->GetID() + " " + turnir.Players().Row(r)->WriteString();
    for (const TBrik* participant : TRecords<TBrik>(turnir.Players()))
        state << "participant " + participant->GetID() + " " + participant->FIO;
    for (const TPlayer* record : TRecords<TPlayer>(turnir.Standings()))
        state << QString("record %1 %2 %3 %4")
                     .arg(record->Tour)
                     .arg(record->Player->FIO)
                     .arg(record->Status)
                     .arg(record->PlayerNumber);
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        state << QString("pair %1 %2 %3 %4 %5")
                     .arg(pair->Number)
                     .arg(pair->Tour)
                     .arg(pair->First ? pair->First->FIO : QString())
                     .arg(pair->Second ? pair->Second->FIO : QString())
                     .arg(pair->Status);
    for (int r = 0; r < turnir.Standings().RowCount(); ++r)
        state << "standing " + turnir.Standings().RowText(r, 0) + " " + turnir.Standings().RowText(r, 1);
    for (const TBrik* entry : TRecords<TBrik>(turnir.Catalog().List()))
        state << QString("entry %1 %2").arg(entry->FIO).arg(entry->Checked);
    return state;
}

} // namespace

// "Отметить все" enters the entries in one pass: the result is that of checking them one by
// one, before the tournament and while it runs, a twin entry refused with its message.
TEST(CatalogEntry, CheckingAllAtOnceEntersAsOneByOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.txt");
    // Борисов is already a participant, and Дмитриев is listed twice.
    ASSERT_TRUE(WriteTextFile(path, "{Борисов\t0\t1500\t0\t0\tRUS\t0}\r\n"
                                    "{Дмитриев\t0\t1700\t0\t0\tRUS\t0}\r\n"
                                    "{Григорьев\t0\t1400\t0\t0\tRUS\t0}\r\n"
                                    "{Дмитриев\t0\t1700\t0\t0\tRUS\t0}\r\n"
                                    "{Васильев\t0\t1600\t0\t0\tRUS\t0}\r\n"));
    for (const int rounds : {0, 2}) {
        SCOPED_TRACE(rounds);
        // rounds 0 leaves the tournament unstarted. rounds 2 plays two closed rounds, each with a
        // game between Антонов and Евгеньев and a bye for Борисов.
        auto prepare = [&](TStandingsTournament& t) {
            TBrik* a = t.Add("Антонов", 1800);
            TBrik* b = t.Add("Борисов");
            TBrik* c = t.Add("Евгеньев", 1300);
            if (rounds > 0) {
                t.Start();
                for (int n = 1; n <= rounds; ++n) {
                    t.Game(n, a, c, TStandingsTournament::Win40);
                    t.Bye(n, b);
                    t.Close(n);
                }
            }
            ASSERT_TRUE(t.Turnir.Catalog().LoadCatalog(path));
        };
        // The two tournaments are built alike, so only the way of checking differs.
        TStandingsTournament atOnce, oneByOne;
        prepare(atOnce);
        prepare(oneByOne);
        atOnce.Turnir.Catalog().Checking(true, nullptr);
        TCatalog& catalog = oneByOne.Turnir.Catalog();
        for (int r = 0; r < catalog.List().RowCount(); ++r)
            catalog.SetChecked(catalog.List().RowAs<TBrik>(r), true);

        // The count of 6 is the three added by hand plus Дмитриев, Григорьев and Васильев; Борисов
        // and the second Дмитриев are not entered again.
        EXPECT_EQ(atOnce.Turnir.Players().Count(), 6);
        EXPECT_EQ(EnteredState(atOnce.Turnir), EnteredState(oneByOne.Turnir));
        EXPECT_EQ(atOnce.Dialogs.MessageTexts(), oneByOne.Dialogs.MessageTexts());
        // The one message is the refusal of the twin.
        EXPECT_EQ(atOnce.Dialogs.MessageTexts().size(), 1);
        EXPECT_EQ(atOnce.Turnir.Header().Players, oneByOne.Turnir.Header().Players);
    }
}
