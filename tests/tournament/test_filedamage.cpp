// Files cut short or otherwise damaged: told from whole ones, loaded as far as they go, and
// never built upon (paired, closed, cancelled) without the director's word.
#include "model/textfile.h"
#include "support/filebytes.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"
#include "tournament/demotournament.h"
#include "tournament/roundlifecycle.h"
#include "tournament/tournamentdocument.h"
#include "tournament/turnir.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Question = "Файл турнира поврежден. Продолжить?";

bool WriteBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The file's text without the integrity key: as older versions and other programs write it.
QByteArray WithoutKey(const QByteArray& bytes)
{
    QStringList lines = DecodeText(bytes).split("\r\n");
    lines.removeIf([](const QString& line) { return line.startsWith("Записей в списках="); });
    return EncodeText(lines.join("\r\n"));
}

// A demo tournament: `closed` rounds played and closed, the next one paired with results when
// `open` is set.
void Play(TTurnir& t, int players, int rounds, int closed, bool open)
{
    ASSERT_TRUE(SetUpDemo(t, {players, rounds, 7, QString(), 0}));
    std::mt19937 random(7);
    TRoundLifecycle lifecycle(t);
    ASSERT_TRUE(lifecycle.StartTurnir());
    for (int round = 0; round < closed; ++round)
        ASSERT_TRUE(PlayDemoRound(t, random));
    if (!open)
        return;
    lifecycle.SetTour(t.CurrentTour() - 1);
    ASSERT_TRUE(lifecycle.MakePairs());
    lifecycle.TestScores(TTestMode::Random, random);
}

class FileDamage : public ::testing::Test
{
protected:
    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    TRecordingDialogs Dialogs;
    QString Path(const QString& name) const { return Dir.filePath(name); }
};

// A 1000-player file in its third round, results entered, cut at every twentieth of its size:
// every cut is told, with the message and one line saying what is missing, and closing the
// round is refused, so nobody's lost record turns into lost points.
TEST_F(FileDamage, EveryCutOfABigFileIsToldAndNotClosed)
{
    QByteArray whole;
    {
        TTurnir t;
        Play(t, 1000, 5, 2, true);
        ASSERT_TRUE(t.SaveTurnir(Path("whole.sav")));
        whole = Bytes(Path("whole.sav"));
    }
    for (const bool keyed : {true, false}) {
        const QByteArray bytes = keyed ? whole : WithoutKey(whole);
        for (int k = 1; k < 20; ++k) {
            SCOPED_TRACE((keyed ? "with the key, cut at " : "without the key, cut at ") + std::to_string(k) +
                         "/20");
            const QString name = Path(QString("cut%1.sav").arg(k));
            ASSERT_TRUE(WriteBytes(name, bytes.left(bytes.size() * k / 20)));
            TRecordingDialogs dialogs;
            dialogs.Answers = {TAnswer::No};
            TTurnir t(&dialogs);
            const TOpenOutcome opened = TTournamentDocument(t, Dir.path()).Open(name);
            EXPECT_EQ(opened.Kind, TOpenKind::Damaged);
            EXPECT_FALSE(t.Damage().isEmpty());
            const QStringList lines = opened.Message.split("\r\n");
            ASSERT_EQ(lines.size(), 3) << opened.Message.toStdString();
            EXPECT_EQ(lines[0], "Не удалось загрузить данные из файла");
            EXPECT_EQ(lines[1], name);
            EXPECT_EQ(lines[2], t.Damage());

            const int records = t.Standings().Count();
            TRoundLifecycle rounds(t);
            if (t.CurrentTour() > 0)
                rounds.SetTour(t.CurrentTour() - 1);
            EXPECT_FALSE(rounds.CloseTour());
            EXPECT_EQ(t.Standings().Count(), records);
        }
    }
    // The whole file, with or without the key, is whole.
    for (const QByteArray& bytes : {whole, WithoutKey(whole)}) {
        ASSERT_TRUE(WriteBytes(Path("again.sav"), bytes));
        TTurnir t(&Dialogs);
        EXPECT_TRUE(t.LoadTurnir(Path("again.sav"))) << t.Damage().toStdString();
    }
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
}

// Files without the key: what was loaded must agree with itself.
TEST_F(FileDamage, FilesWithoutTheKeyAreCheckedForConsistency)
{
    QString whole;
    {
        TTurnir t;
        Play(t, 6, 4, 2, true);
        ASSERT_TRUE(t.SaveTurnir(Path("whole.sav")));
        whole = DecodeText(WithoutKey(Bytes(Path("whole.sav"))));
    }
    const auto lastLineOf = [&](const QString& section) {
        const qsizetype start = whole.indexOf("[" + section + "]");
        const qsizetype next = whole.indexOf("\r\n[", start + 1);
        const qsizetype end = next < 0 ? whole.size() - 2 : next;
        const qsizetype from = whole.lastIndexOf("\r\n", end - 1);
        return whole.mid(from, end - from);
    };
    const struct
    {
        const char* Fault;
        QString Text;
        QString Found;
    } cases[] = {
        {"a participant lost", QString(whole).remove(lastLineOf("Список игроков")),
         "записей с номерами участников, которых нет в списке"},
        {"a record after round 2 lost", QString(whole).remove(lastLineOf("Игроки по турам")),
         "положение после тура 2: 5 записей из 6"},
        {"the current round lowered", QString(whole).replace("Текущий тур=3", "Текущий тур=2"),
         "при текущем туре 2"},
        {"round 3 marked closed while paired", QString(whole).replace("Тур завершен=0", "Тур завершен=1"),
         "пары тура 3 при текущем туре 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fault);
        ASSERT_NE(c.Text, whole);
        ASSERT_TRUE(WriteTextFile(Path("t.sav"), c.Text));
        TTurnir t(&Dialogs);
        EXPECT_FALSE(t.LoadTurnir(Path("t.sav")));
        EXPECT_TRUE(t.Damage().contains(c.Found)) << t.Damage().toStdString();
    }
    ASSERT_TRUE(WriteTextFile(Path("t.sav"), whole));
    TTurnir t(&Dialogs);
    EXPECT_TRUE(t.LoadTurnir(Path("t.sav"))) << t.Damage().toStdString();
}

// The key names every list; a list with fewer entries is named with what it holds.
TEST_F(FileDamage, TheIntegrityKeyNamesEveryListAndAShortOneIsTold)
{
    TTurnir t;
    Play(t, 6, 4, 2, false);
    ASSERT_TRUE(t.SaveTurnir(Path("t.sav")));
    QString text = DecodeText(Bytes(Path("t.sav")));
    EXPECT_TRUE(text.startsWith(
        "[Values]\r\nЗаписей в списках=Система очков:" + QString::number(t.Score().Rows().Count()) +
        ";Список игроков:6;Запрещенные пары:0;Принудительные пары:0;Турнирные пары:6;"
        "Игроки по турам:18\r\n"))
        << text.left(200).toStdString();
    const qsizetype fifth = text.indexOf("\r\n5={", text.indexOf("[Список игроков]"));
    text.remove(fifth, text.indexOf("\r\n", fifth + 2) - fifth);
    ASSERT_TRUE(WriteTextFile(Path("t.sav"), text));
    TTurnir loaded(&Dialogs);
    EXPECT_FALSE(loaded.LoadTurnir(Path("t.sav")));
    EXPECT_TRUE(loaded.Damage().startsWith("\"Список игроков\": 5 записей из 6"))
        << loaded.Damage().toStdString();
}

// "Создать пары", "Закончить тур" and "Отменить последний тур" change nothing and return the
// question while the file is damaged; once the director goes on, they work and nothing asks again.
TEST_F(FileDamage, RoundCommandsAskBeforeBuildingOnADamagedFile)
{
    {
        TTurnir t;
        Play(t, 6, 4, 2, false);
        ASSERT_TRUE(t.SaveTurnir(Path("t.sav")));
    }
    QString text = DecodeText(Bytes(Path("t.sav")));
    text.replace("Кол-во рядов карточек=3", "Кол-во рядов карточек=1000000000");
    ASSERT_TRUE(WriteTextFile(Path("t.sav"), text));

    TTurnir t(&Dialogs);
    EXPECT_FALSE(t.LoadTurnir(Path("t.sav")));
    EXPECT_EQ(t.Damage(), "Кол-во рядов карточек=1000000000 (допустимо 1–20)");
    EXPECT_EQ(t.CountCardSeries.Value, 20);
    TRoundLifecycle rounds(t);
    rounds.SetTour(t.CurrentTour() - 1);
    const TCommandOutcome question{TCommandKind::Damaged, "Не удалось загрузить данные из файла\r\n" +
                                                              t.Damage() + "\r\n" + Question};
    for (const TCommandOutcome& refused : {rounds.MakePairs(), rounds.DelLastTour()}) {
        EXPECT_EQ(refused.Kind, question.Kind);
        EXPECT_EQ(refused.Message, question.Message);
    }
    EXPECT_EQ(t.Pairs().Count(), 6);
    EXPECT_EQ(t.CurrentTour(), 3);

    t.AcceptDamage();
    EXPECT_TRUE(rounds.MakePairs());
    std::mt19937 random(1);
    rounds.TestScores(TTestMode::Random, random);
    EXPECT_TRUE(rounds.CloseTour());
    EXPECT_TRUE(Dialogs.Questions.isEmpty() && Dialogs.Messages.isEmpty()) << "the commands show nothing";
}

} // namespace
