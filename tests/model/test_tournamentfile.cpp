#include "model/inifile.h"
#include "model/textfile.h"
#include "tournament/turnir.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Three rounds of five players: games with results, a bye, a free pair, standings records,
// forbidden and forced pairs, and names that test the file format's limits.
void BuildTournament(TTurnir& t)
{
    TTournamentBuilder b(t);
    t.Setup.Name = "Кубок города";
    t.Setup.Arbiter = "Судья С.С.";
    t.Setup.Place = "Дворец спорта";
    t.Setup.Date = QDateTime(QDate(2018, 12, 2), QTime());
    t.Setup.TableCount = 4;
    t.Setup.PairSystem = 2;
    t.WMTourCount(7);
    t.Score().cbScoreClick(5);
    b.AddPlayer("Иванов И.И.", 1510.5);
    b.AddPlayer("Петров=Водкин", 1450, "LAT");
    b.AddPlayer("Łukasz Żółć", 1700, "POL");
    b.AddPlayer("Сидорова А.", 1200);
    b.AddPlayer("Кузнецов К.", 1600, "BLR");
    for (TListView* fixed : {&t.ProhibitPairs(), &t.ForcedPairs()}) {
        auto pair = std::make_unique<TPair>(&t);
        pair->Tour = fixed->Count() + 2;
        pair->First = t.Players().ItemAs<TBrik>(0);
        pair->Second = t.Players().ItemAs<TBrik>(1);
        fixed->AddData(std::move(pair));
    }
    for (int tour = 1; tour <= 3; ++tour) {
        b.AddPair(tour, 1, 2, tour, 1)->Points1 = tour - 1;
        b.AddPair(tour, 3, 4, 4, 2)->Points2 = 0.5;
        if (tour == 2)
            b.AddFreePair(tour, 5);
        else
            b.AddPair(tour, 5, 0, 0);
        for (int p = 1; p <= 5; ++p)
            b.AddStanding(tour, p, 1, tour * 1.5, p == 5 && tour == 2 ? 1 : 0);
    }
    t.SetCurrentTour(3);
    // Places as the program numbers them, so that loading has nothing to renumber.
    for (int tour = 1; tour <= 3; ++tour)
        t.StandingsOps().SortAndNumerate(tour);
}

} // namespace

class TournamentFile : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    TRecordingDialogs Dialogs;
    QString Path(const QString& name) const { return Dir.filePath(name); }
};

TEST_F(TournamentFile, RoundTripIsByteIdenticalAcrossLocales)
{
    TLocaleGuard ru(QLocale::Russian);
    TTurnir first(&Dialogs);
    BuildTournament(first);
    ASSERT_TRUE(first.SaveTurnir(Path("a.sav")));

    TTurnir second(&Dialogs);
    ASSERT_TRUE(second.LoadTurnir(Path("a.sav")));
    ASSERT_TRUE(second.SaveTurnir(Path("b.sav")));
    EXPECT_EQ(Bytes(Path("a.sav")), Bytes(Path("b.sav")));
    EXPECT_TRUE(Dialogs.Messages.empty());

    // Written under Russian, read under English and written back: the same numbers.
    TLocaleGuard en(QLocale::English);
    TTurnir english(&Dialogs);
    ASSERT_TRUE(english.LoadTurnir(Path("a.sav")));
    EXPECT_DOUBLE_EQ(english.Players().ItemAs<TBrik>(0)->Rating, 1510.5);
    EXPECT_EQ(english.Setup.Date.date(), QDate(2018, 12, 2));
    ASSERT_TRUE(english.SaveTurnir(Path("c.sav")));
    TLocaleGuard back(QLocale::Russian);
    TTurnir again(&Dialogs);
    ASSERT_TRUE(again.LoadTurnir(Path("c.sav")));
    ASSERT_TRUE(again.SaveTurnir(Path("d.sav")));
    EXPECT_EQ(Bytes(Path("a.sav")), Bytes(Path("d.sav")));
}

TEST_F(TournamentFile, RestoresValuesListsAndReferences)
{
    TLocaleGuard ru(QLocale::Russian);
    TTurnir saved(&Dialogs);
    BuildTournament(saved);
    ASSERT_TRUE(saved.SaveTurnir(Path("t.sav")));

    TTurnir t(&Dialogs);
    ASSERT_TRUE(t.LoadTurnir(Path("t.sav")));
    EXPECT_EQ(t.Setup.Name, "Кубок города");
    EXPECT_EQ(t.Setup.PairSystem, 2);
    EXPECT_EQ(t.Score().SystemName(), "Московская");
    EXPECT_EQ(t.CurrentTour(), 3);
    EXPECT_EQ(t.Tabs(), QStringList({"1 тур", "2 тур", "3 тур"}));
    EXPECT_EQ(t.Header().Tables, "К-во столов: 4");
    EXPECT_EQ(t.Header().Rounds, "К-во туров: 7");
    EXPECT_EQ(t.Header().Players, "К-во игроков: 5");
    ASSERT_EQ(t.Players().Count(), 5);
    // Only the first "=" separates key and value; text outside the code page survives.
    EXPECT_EQ(t.Players().ItemAs<TBrik>(1)->FIO, "Петров=Водкин");
    EXPECT_EQ(t.Players().ItemAs<TBrik>(2)->FIO, "Łukasz Żółć");
    ASSERT_EQ(t.ProhibitPairs().Count(), 1);
    EXPECT_EQ(t.ProhibitPairs().ItemAs<TPair>(0)->Second, t.Players().Item(1));
    ASSERT_EQ(t.Pairs().Count(), 9);
    const TPair* game = t.Pairs().ItemAs<TPair>(3);
    EXPECT_EQ(game->First, t.Players().Item(0));
    EXPECT_EQ(game->FScore, 2);
    EXPECT_DOUBLE_EQ(game->Score1, 3); // 4-2 in "Московская"
    EXPECT_DOUBLE_EQ(game->Points1, 1);
    const TPair* free = t.Pairs().ItemAs<TPair>(5);
    EXPECT_EQ(free->Status, 1);
    EXPECT_EQ(free->Second, nullptr);
    ASSERT_EQ(t.Standings().Count(), 15);
    EXPECT_EQ(t.Standings().ItemAs<TPlayer>(14)->Player, t.Players().Item(4));
    EXPECT_EQ(t.Standings().ItemAs<TPlayer>(9)->Status, 1);
}

TEST_F(TournamentFile, LayoutOfTheFile)
{
    TLocaleGuard ru(QLocale::Russian);
    TTurnir t(&Dialogs);
    TTournamentBuilder b(t);
    b.AddPlayer("Петрова А.", 1500.5);
    ASSERT_TRUE(t.SaveTurnir(Path("t.sav")));
    QString text;
    ASSERT_TRUE(ReadTextFile(Path("t.sav"), text));
    EXPECT_TRUE(text.startsWith("[Values]\r\nКоличество туров=0\r\nТекущий тур=0\r\n"));
    const qsizetype scores = text.indexOf("[Система очков]");
    ASSERT_GT(scores, 0);
    EXPECT_TRUE(text.left(scores).endsWith("Кол-во рядов карточек=3\r\nВыбранная система очков=0\r\n"));
    EXPECT_TRUE(text.contains("0={0\tСтандарт\t4\t0\t1\t0}\r\n"));
    EXPECT_TRUE(text.contains("[Список игроков]\r\n1={Петрова А.\t0\t1500,5\t0\t0\tRUS\t0}\r\n"));
    // Empty lists write no section.
    EXPECT_FALSE(text.contains("Запрещенные пары"));
    EXPECT_FALSE(text.contains("Турнирные пары"));
    EXPECT_EQ(EncodeText(text), Bytes(Path("t.sav"))); // Windows-1251, no mark
    EXPECT_FALSE(Bytes(Path("t.sav")).startsWith("\xEF\xBB\xBF"));
}

TEST_F(TournamentFile, MissingKeysKeepTheValuesSetBefore)
{
    TLocaleGuard ru(QLocale::Russian);
    ASSERT_TRUE(WriteTextFile(Path("t.sav"), "[Values]\r\nКоличество туров=5\r\nДата турнира=\r\n"));
    TTurnir t(&Dialogs);
    t.TableCount.Value = 12;
    t.Setup.TableCount = 12;
    ASSERT_TRUE(t.LoadTurnir(Path("t.sav")));
    EXPECT_EQ(t.TableCount.Value, 12);
    EXPECT_EQ(t.Header().Tables, "К-во столов: 12");
    EXPECT_EQ(t.Setup.TourCount, 5);
    EXPECT_EQ(t.Setup.Date.date(), QDate::currentDate()); // no date: today
}

TEST_F(TournamentFile, LinesThatAreNoEntriesAreSkippedWithoutAMessage)
{
    TLocaleGuard ru(QLocale::Russian);
    // As another program or an editor may leave them: before the sections, among the values,
    // in a section of its own.
    ASSERT_TRUE(WriteTextFile(Path("edited.sav"), "written by hand\r\n[Values]\r\nКоличество столов=6\r\n"
                                                  "\x01\x02 мусор\r\n[Список игроков]\r\n"
                                                  "1={Иванов\t1\t1500}\r\n[Заметки]\r\nкакой-то текст\r\n"));
    TTurnir t(&Dialogs);
    EXPECT_TRUE(t.LoadTurnir(Path("edited.sav")));
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_EQ(t.TableCount.Value, 6);
    EXPECT_EQ(t.Players().Count(), 1);
}

TEST_F(TournamentFile, DamagedFileLoadsWhatItCanAndSaysSo)
{
    TLocaleGuard ru(QLocale::Russian);
    // A line among the participants' records that is no record: a record lost.
    ASSERT_TRUE(WriteTextFile(Path("bad.sav"),
                              "[Values]\r\nКоличество столов=6\r\n"
                              "[Список игроков]\r\n1={Иванов\t1\t1500}\r\n\x01\x02 мусор\r\n"));
    TTurnir t(&Dialogs);
    EXPECT_FALSE(t.LoadTurnir(Path("bad.sav")));
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_EQ(Dialogs.Messages[0].Text, "Не удалось загрузить данные из файла\r\n" + Path("bad.sav"));
    EXPECT_EQ(Dialogs.Messages[0].Caption, "Данные не верны");
    EXPECT_EQ(t.TableCount.Value, 6);
    EXPECT_EQ(t.Players().Count(), 1);
}

TEST_F(TournamentFile, FileThatIsNoTournamentLeavesTheOneInMemory)
{
    TLocaleGuard ru(QLocale::Russian);
    ASSERT_TRUE(WriteTextFile(Path("players.txt"), "{Иванов\t1\t1500\t0\t0\tRUS\t0}\r\n"));
    ASSERT_TRUE(WriteTextFile(Path("other.ini"), "[Турнирные пары]\r\n0={1\t0\t1\t2\t0\t0\t0\t0\t1}\r\n"));
    TTurnir t(&Dialogs);
    BuildTournament(t);
    const QString before = t.SaveList().ToIni().ToText();
    for (const QString& name : {Path("missing.sav"), Dir.path(), Path("players.txt"), Path("other.ini")}) {
        Dialogs.Messages.clear();
        EXPECT_FALSE(t.LoadTurnir(name));
        ASSERT_EQ(Dialogs.Messages.size(), 1);
        EXPECT_EQ(Dialogs.Messages[0].Text, "Не удалось загрузить данные из файла\r\n" + name);
        EXPECT_EQ(t.SaveList().ToIni().ToText(), before) << name.toStdString();
        EXPECT_EQ(t.Setup.Name, "Кубок города");
        EXPECT_EQ(t.CurrentTour(), 3);
    }
}

TEST_F(TournamentFile, FailedSaveKeepsTheOldFileAndSaysSo)
{
    TTurnir t(&Dialogs);
    TTournamentBuilder(t).AddPlayer("Иванов");
    ASSERT_TRUE(t.SaveTurnir(Path("t.sav")));
    const QByteArray old = Bytes(Path("t.sav"));
    ASSERT_TRUE(QDir(Dir.path()).mkdir("taken.sav"));
    EXPECT_FALSE(t.SaveTurnir(Path("taken.sav")));
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_EQ(Dialogs.Messages[0].Text,
              "Не удалось сохранить данные о турнире в файл \r\n" + Path("taken.sav"));
    EXPECT_EQ(Bytes(Path("t.sav")), old);
}

TEST_F(TournamentFile, ProposedName)
{
    TTurnir t(&Dialogs);
    t.Setup.Name = "Кубок";
    t.Setup.Date = QDateTime(QDate(2018, 12, 2), QTime(15, 0));
    EXPECT_EQ(t.SavingName(), "20181202(Кубок)");
}

// The sample of examples/ is a file as the program writes it: loading and saving it again
// changes no byte.
TEST_F(TournamentFile, SampleIsAsTheProgramWritesIt)
{
    TLocaleGuard ru(QLocale::Russian);
    const QString sample = RONDELLA_SOURCE_DIR "/examples/sample.sav";
    TTurnir t(&Dialogs);
    ASSERT_TRUE(t.LoadTurnir(sample));
    EXPECT_EQ(t.CurrentTour(), 4);
    EXPECT_EQ(t.Pairs().Count(), 19);
    ASSERT_TRUE(t.SaveTurnir(Path("sample.sav")));
    EXPECT_EQ(Bytes(Path("sample.sav")), Bytes(sample));
}
