/*
 * Tests saving and loading a whole tournament. BuildTournament fills a TTurnir with settings, five
 * participants, three played rounds with a bye and a free pair, standings and fixed pairs. The
 * tests save it, load it into another TTurnir and compare bytes, values and pointers. The file is
 * Windows-1251 text with CR LF line ends: a [Values] section whose first key counts each list's
 * records and carries a checksum, then one section per non-empty list. Edited, damaged or foreign
 * files load as far as they can, with TRecordingDialogs collecting messages and Damage() naming
 * what was wrong.
 */
#include "model/inifile.h"
#include "model/textfile.h"
#include "support/filebytes.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"
#include "tournament/turnir.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Three closed rounds of five players and the fourth open: games with results, a bye, a free
// pair, standings records, forbidden and forced pairs, and names that test the file format's
// limits.
void BuildTournament(TTurnir& t)
{
    // The builder adds records straight into t's lists, so the order of the calls below fixes the
    // indices that the load test checks.
    TTournamentBuilder b(t);
    t.Setup.Name = "Кубок города";
    t.Setup.Arbiter = "Судья С.С.";
    t.Setup.Place = "Дворец спорта";
    t.Setup.Date = QDateTime(QDate(2018, 12, 2), QTime());
    t.Setup.TableCount = 4;
    t.Setup.PairSystem = 2;
    t.WMTourCount(7);
    // The load test expects this choice to come back as the score system "Московская".
    t.Score().cbScoreClick(5);
    b.AddPlayer("Иванов И.И.", 1510.5);
    b.AddPlayer("Петров=Водкин", 1450, "LAT");
    b.AddPlayer("Łukasz Żółć", 1700, "POL");
    b.AddPlayer("Сидорова А.", 1200);
    b.AddPlayer("Кузнецов К.", 1600, "BLR");
    for (TListView* fixed : {&t.ProhibitPairs(), &t.ForcedPairs()}) {
        auto pair = std::make_unique<TPair>(&t);
        // Both lists are still empty when their pair is made, so each fixed pair gets tour 2.
        pair->Tour = fixed->Count() + 2;
        pair->First = t.Players().ItemAs<TBrik>(0);
        pair->Second = t.Players().ItemAs<TBrik>(1);
        fixed->AddData(std::move(pair));
    }
    for (int tour = 1; tour <= 3; ++tour) {
        // The first game's fourth argument is the round, so pair index 3 (round 2's first game)
        // loads with result 2 and Points1 1. Participant 5 plays alone each round, as a free pair
        // in round 2.
        b.AddPair(tour, 1, 2, tour, 1)->Points1 = tour - 1;
        b.AddPair(tour, 3, 4, 4, 2)->Points2 = 0.5;
        if (tour == 2)
            b.AddFreePair(tour, 5);
        else
            b.AddPair(tour, 5, 0, 0);
        for (int p = 1; p <= 5; ++p)
            b.AddStanding(tour, p, 1, tour * 1.5, p == 5 && tour == 2 ? 1 : 0);
    }
    t.SetCurrentTour(4);
    // Places as the program numbers them, so that loading has nothing to renumber.
    for (int tour = 1; tour <= 3; ++tour)
        t.StandingsOps().SortAndNumerate(tour);
}

} // namespace

class TournamentFile : public ::testing::Test
{
protected:
    // Each test gets its own temporary directory, which is removed together with the fixture.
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
    // Loading the file and saving it again reproduces it byte for byte.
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
    // Reading the English-written file under Russian and saving it again gives back the first
    // file's bytes.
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
    EXPECT_EQ(t.CurrentTour(), 4);
    EXPECT_EQ(t.Tabs(), QStringList({"1 тур", "2 тур", "3 тур", "4 тур"}));
    EXPECT_EQ(t.Header().Tables, 4);
    EXPECT_EQ(t.Header().Rounds, 7);
    EXPECT_EQ(t.Header().Players, 5);
    ASSERT_EQ(t.Players().Count(), 5);
    // Only the first "=" separates key and value; text outside the code page survives.
    EXPECT_EQ(t.Players().ItemAs<TBrik>(1)->FIO, "Петров=Водкин");
    EXPECT_EQ(t.Players().ItemAs<TBrik>(2)->FIO, "Łukasz Żółć");
    ASSERT_EQ(t.ProhibitPairs().Count(), 1);
    // References load as pointers to the loaded participants, not as copies.
    EXPECT_EQ(t.ProhibitPairs().ItemAs<TPair>(0)->Second, t.Players().Item(1));
    ASSERT_EQ(t.Pairs().Count(), 9);
    const TPair* game = t.Pairs().ItemAs<TPair>(3);
    EXPECT_EQ(game->First, t.Players().Item(0));
    EXPECT_EQ(game->FScore, 2);
    EXPECT_DOUBLE_EQ(game->Score1, 3); // 4-2 in "Московская"
    EXPECT_DOUBLE_EQ(game->Points1, 1);
    // Index 5 is round 2's third pair, the free one, so it has status 1 and no second player.
    const TPair* free = t.Pairs().ItemAs<TPair>(5);
    EXPECT_EQ(free->Status, 1);
    EXPECT_EQ(free->Second, nullptr);
    ASSERT_EQ(t.Standings().Count(), 15);
    EXPECT_EQ(t.Standings().ItemAs<TPlayer>(14)->Player, t.Players().Item(4));
    // Index 9 is participant 5's record of round 2, the one that had status 1.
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
    // The integrity key first, so that a file cut anywhere after it still names its lists.
    EXPECT_TRUE(text.startsWith("[Values]\r\nЗаписей в списках=Система очков:"));
    // The key counts each list's records in a fixed order and ends with an eight-digit lowercase
    // hex checksum. The round count and the current round follow it.
    EXPECT_TRUE(text.contains(QRegularExpression(
        ";Список игроков:1;Запрещенные пары:0;Принудительные пары:0;Турнирные пары:0;"
        "Игроки по турам:0;Контрольная сумма:[0-9a-f]{8}\r\nКоличество туров=0\r\nТекущий тур=0\r\n")));
    const qsizetype scores = text.indexOf("[Система очков]");
    ASSERT_GT(scores, 0);
    // The values end with the card rows and the selected score system, and the score rows' section
    // comes right after them.
    EXPECT_TRUE(text.left(scores).endsWith("Кол-во рядов карточек=3\r\nВыбранная система очков=0\r\n"));
    EXPECT_TRUE(text.contains("0={0\tСтандарт\t4\t0\t1\t0}\r\n"));
    // Player records are numbered from 1, score rows from 0, and the rating uses the Russian
    // comma.
    EXPECT_TRUE(text.contains("[Список игроков]\r\n1={Петрова А.\t0\t1500,5\t0\t0\tRUS\t0}\r\n"));
    // Empty lists write no section.
    EXPECT_FALSE(text.contains("[Запрещенные пары]"));
    EXPECT_FALSE(text.contains("[Турнирные пары]"));
    // The bytes are exactly the encoded text, with no UTF-8 byte-order mark in front.
    EXPECT_EQ(EncodeText(text), Bytes(Path("t.sav"))); // Windows-1251, no mark
    EXPECT_FALSE(Bytes(Path("t.sav")).startsWith("\xEF\xBB\xBF"));
}

TEST_F(TournamentFile, MissingKeysKeepTheValuesSetBefore)
{
    TLocaleGuard ru(QLocale::Russian);
    // The file holds only the round count and an empty date.
    ASSERT_TRUE(WriteTextFile(Path("t.sav"), "[Values]\r\nКоличество туров=5\r\nДата турнира=\r\n"));
    TTurnir t(&Dialogs);
    t.TableCount.Value = 12;
    t.Setup.TableCount = 12;
    ASSERT_TRUE(t.LoadTurnir(Path("t.sav")));
    EXPECT_EQ(t.TableCount.Value, 12);
    EXPECT_EQ(t.Header().Tables, 12);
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
    // Such lines outside the list sections, and an unknown section, are skipped. The load
    // succeeds, no message appears, and the values and the record still arrive.
    EXPECT_TRUE(t.LoadTurnir(Path("edited.sav")));
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_EQ(t.TableCount.Value, 6);
    EXPECT_EQ(t.Players().Count(), 1);
}

TEST_F(TournamentFile, DamagedFileLoadsWhatItCanAndSaysWhatItLacks)
{
    TLocaleGuard ru(QLocale::Russian);
    // A line among the participants' records that is no record: a record lost.
    ASSERT_TRUE(WriteTextFile(Path("bad.sav"),
                              "[Values]\r\nКоличество столов=6\r\n"
                              "[Список игроков]\r\n1={Иванов\t1\t1500}\r\n\x01\x02 мусор\r\n"));
    TTurnir t(&Dialogs);
    // Inside a list section the same line marks the file Damaged with a reason in Damage(), yet
    // the values and the good record are still kept.
    EXPECT_EQ(t.Load(Path("bad.sav")), TLoadResult::Damaged);
    EXPECT_EQ(t.Damage(), "строки, которые не являются записями");
    EXPECT_EQ(t.TableCount.Value, 6);
    EXPECT_EQ(t.Players().Count(), 1);
}

TEST_F(TournamentFile, FileThatIsNoTournamentLeavesTheOneInMemory)
{
    TLocaleGuard ru(QLocale::Russian);
    ASSERT_TRUE(WriteTextFile(Path("players.txt"), "{Иванов\t1\t1500\t0\t0\tRUS\t0}\r\n"));
    // The first file is a brace record with no sections; the second is an INI whose only section
    // holds pairs, with no [Values].
    ASSERT_TRUE(WriteTextFile(Path("other.ini"), "[Турнирные пары]\r\n0={1\t0\t1\t2\t0\t0\t0\t0\t1}\r\n"));
    TTurnir t(&Dialogs);
    BuildTournament(t);
    const QString before = t.SaveList().ToIni().ToText();
    // A missing file, a directory and the two files above each give NotLoaded. The tournament in
    // memory, compared through its saved text, stays as it was.
    for (const QString& name : {Path("missing.sav"), Dir.path(), Path("players.txt"), Path("other.ini")}) {
        EXPECT_EQ(t.Load(name), TLoadResult::NotLoaded);
        EXPECT_EQ(t.SaveList().ToIni().ToText(), before) << name.toStdString();
        EXPECT_EQ(t.Setup.Name, "Кубок города");
        EXPECT_EQ(t.CurrentTour(), 4);
    }
}

TEST_F(TournamentFile, FailedSaveKeepsTheOldFile)
{
    TTurnir t(&Dialogs);
    TTournamentBuilder(t).AddPlayer("Иванов");
    ASSERT_TRUE(t.SaveTurnir(Path("t.sav")));
    const QByteArray old = Bytes(Path("t.sav"));
    // A directory takes the target name, so the save has to fail.
    ASSERT_TRUE(QDir(Dir.path()).mkdir("taken.sav"));
    EXPECT_FALSE(t.SaveTurnir(Path("taken.sav")));
    // The failed save returns false and leaves the earlier file t.sav unchanged.
    EXPECT_EQ(Bytes(Path("t.sav")), old);
}

TEST_F(TournamentFile, ProposedName)
{
    TTurnir t(&Dialogs);
    t.Setup.Name = "Кубок";
    t.Setup.Date = QDateTime(QDate(2018, 12, 2), QTime(15, 0));
    // The date is written as yyyyMMdd, followed by the name in parentheses; the time of day is
    // left out.
    EXPECT_EQ(t.SavingName(), "20181202(Кубок)");
}

// The sample of examples/ is a file as the program wrote it before the integrity key: it loads
// without a word, and saving it again adds the key with its checksum and changes nothing else.
TEST_F(TournamentFile, SampleIsAsTheProgramWritesIt)
{
    TLocaleGuard ru(QLocale::Russian);
    const QString sample = RONDELLA_SOURCE_DIR "/examples/sample.sav";
    TTurnir t(&Dialogs);
    ASSERT_TRUE(t.LoadTurnir(sample));
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(t.CurrentTour(), 4);
    EXPECT_EQ(t.Pairs().Count(), 19);
    ASSERT_TRUE(t.SaveTurnir(Path("sample.sav")));
    // This is the key the save should add, holding the sample's own list counts, with the score
    // and standings counts taken from what was loaded.
    const QByteArray key =
        EncodeText("Записей в списках=Система очков:" + QString::number(t.Score().Rows().Count()) +
                   ";Список игроков:12;Запрещенные пары:1;Принудительные пары:1;"
                   "Турнирные пары:19;Игроки по турам:" +
                   QString::number(t.Standings().Count()) + "\r\n");
    QByteArray saved = Bytes(Path("sample.sav"));
    const QByteArray sum = EncodeText(";Контрольная сумма:");
    const qsizetype at = saved.indexOf(sum);
    ASSERT_GT(at, 0);
    // This cuts the checksum label and its eight hex digits. What remains must be the sample with
    // the key inserted just after the "[Values]" line.
    saved.remove(at, sum.size() + 8);
    EXPECT_EQ(saved, QByteArray(Bytes(sample)).insert(int(strlen("[Values]\r\n")), key));
}

TEST_F(TournamentFile, AbsurdValuesAreClampedAndNamed)
{
    TLocaleGuard ru(QLocale::Russian);
    ASSERT_TRUE(WriteTextFile(Path("t.sav"),
                              "[Values]\r\nКоличество туров=1000000000\r\nТекущий тур=2147483647\r\n"
                              "Количество столов=100000\r\nШирина страницы отчета=-5\r\n"
                              "Высота строки отчета=99999\r\nКол-во рядов карточек=1000000000\r\n"));
    TTurnir t(&Dialogs);
    // Out-of-range values make LoadTurnir return false but still load, clamped: rounds and the
    // current round to 100, tables to 300, page width to 1, line height to 9999 and card rows to
    // 20.
    EXPECT_FALSE(t.LoadTurnir(Path("t.sav")));
    EXPECT_EQ(t.TourCount.Value, 100);
    EXPECT_EQ(t.Setup.TourCount, 100);
    EXPECT_EQ(t.CurrentTour(), 100);
    EXPECT_EQ(t.Setup.TableCount, 300);
    EXPECT_EQ(t.PageWidth.Value, 1);
    EXPECT_EQ(t.LineHeight.Value, 9999);
    EXPECT_EQ(t.CountCardSeries.Value, 20);
    // Damage() names each offending key with its value, adding the allowed range for some of them,
    // all on one line.
    for (const char* named :
         {"Количество туров=1000000000 (допустимо 0–100)", "Количество столов=100000 (допустимо 1–300)",
          "Ширина страницы отчета=-5", "Высота строки отчета=99999",
          "Кол-во рядов карточек=1000000000 (допустимо 1–20)", "Текущий тур=2147483647 (допустимо 0–100)"})
        EXPECT_TRUE(t.Damage().contains(named)) << named << " in " << t.Damage().toStdString();
    EXPECT_FALSE(t.Damage().contains("\r\n")) << "the damage is one line";
}

// Line ends of any system; a byte-order mark that the text after it does not fit is a stray
// one, and the text is the code page's.
TEST_F(TournamentFile, LineEndsAndStrayByteOrderMarks)
{
    TLocaleGuard ru(QLocale::Russian);
    // Each case below writes this same text with a different line end.
    const QByteArray values = EncodeWindows1251("[Values]|Количество столов=7|Название турнира=Кубок|"
                                                "[Список игроков]|1={Иванов\t1\t1500\t0\t0\tRUS\t0}|");
    // A UTF-8 or UTF-16 mark before text that is not in that encoding is ignored, and the text is
    // read as Windows-1251.
    const struct
    {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"CR LF", QByteArray(values).replace('|', "\r\n")},
        {"LF", QByteArray(values).replace('|', "\n")},
        {"CR", QByteArray(values).replace('|', "\r")},
        {"UTF-8 mark, Windows-1251 text", "\xEF\xBB\xBF" + QByteArray(values).replace('|', "\r")},
        {"UTF-16 mark, Windows-1251 text", "\xFF\xFE" + QByteArray(values).replace('|', "\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile file(Path("t.sav"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Bytes);
        file.close();
        TTurnir t(&Dialogs);
        EXPECT_TRUE(t.LoadTurnir(Path("t.sav"))) << t.Damage().toStdString();
        EXPECT_EQ(t.Setup.TableCount, 7);
        EXPECT_EQ(t.Setup.Name, "Кубок");
        ASSERT_EQ(t.Players().Count(), 1);
        EXPECT_EQ(t.Players().ItemAs<TBrik>(0)->FIO, "Иванов");
    }
    EXPECT_TRUE(Dialogs.Messages.empty());
}
