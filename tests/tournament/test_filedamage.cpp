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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The last line of the question that the round commands return for a damaged file; the test builds
// the full expected text from it.
const QString Question = "Файл турнира поврежден. Продолжить?";

// True only when the file opened and every byte was written.
bool WriteBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The file's text without the integrity key: as older versions and other programs write it.
QByteArray WithoutKey(const QByteArray& bytes)
{
    // Lines are split on CRLF, the key line is recognised by its name, and the text is decoded and
    // encoded back with the program's own text routines.
    QStringList lines = DecodeText(bytes).split("\r\n");
    lines.removeIf([](const QString& line) { return line.startsWith("Записей в списках="); });
    return EncodeText(lines.join("\r\n"));
}

// A demo tournament: `closed` rounds played and closed, the next one paired with results when
// `open` is set.
void Play(TTurnir& t, int players, int rounds, int closed, bool open)
{
    ASSERT_TRUE(SetUpDemo(t, {players, rounds, 7, QString(), 0}));
    // A fixed seed, so every run builds and saves the same tournament.
    std::mt19937 random(7);
    TRoundLifecycle lifecycle(t);
    ASSERT_TRUE(lifecycle.StartTurnir());
    for (int round = 0; round < closed; ++round)
        ASSERT_TRUE(PlayDemoRound(t, random));
    if (!open)
        return;
    // The lifecycle is set to CurrentTour() - 1 before pairing, as
    // RoundCommandsAskBeforeBuildingOnADamagedFile also does before its commands.
    lifecycle.SetTour(t.CurrentTour() - 1);
    ASSERT_TRUE(lifecycle.MakePairs());
    lifecycle.TestScores(TTestMode::Random, random);
}

class FileDamage : public ::testing::Test
{
protected:
    // The guard lives as long as the test object, so the Russian locale holds from set-up until
    // the destructor sets US English again.
    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    // These shared dialogs serve the tests' plain loads, and the final checks use them to assert
    // that nothing was shown; the cut loop makes fresh dialogs for each cut.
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
        // 1000 players and 5 rounds, of which 2 are closed and the third is paired with its
        // results entered.
        Play(t, 1000, 5, 2, true);
        ASSERT_TRUE(t.SaveTurnir(Path("whole.sav")));
        whole = Bytes(Path("whole.sav"));
    }
    for (const bool keyed : {true, false}) {
        // Every cut is made both from the saved bytes and from the same text without the key line,
        // so a cut is also told when there is no key to count records by.
        const QByteArray bytes = keyed ? whole : WithoutKey(whole);
        for (int k = 1; k < 20; ++k) {
            SCOPED_TRACE((keyed ? "with the key, cut at " : "without the key, cut at ") + std::to_string(k) +
                         "/20");
            const QString name = Path(QString("cut%1.sav").arg(k));
            // Cuts keep k/20 of the bytes: for 20000 bytes, k = 3 keeps the first 3000.
            // Multiplying before dividing keeps the fraction exact, and k runs 1…19, so no cut is
            // the whole file.
            ASSERT_TRUE(WriteBytes(name, bytes.left(bytes.size() * k / 20)));
            TRecordingDialogs dialogs;
            // If anything asks a question, the first answer is No.
            dialogs.Answers = {TAnswer::No};
            TTurnir t(&dialogs);
            const TOpenOutcome opened = TTournamentDocument(t, Dir.path()).Open(name);
            EXPECT_EQ(opened.Kind, TOpenKind::Damaged);
            EXPECT_FALSE(t.Damage().isEmpty());
            // The message is three CRLF-separated lines: the heading, the file's name, and the
            // same text that Damage() returns.
            const QStringList lines = opened.Message.split("\r\n");
            ASSERT_EQ(lines.size(), 3) << opened.Message.toStdString();
            EXPECT_EQ(lines[0], "Не удалось загрузить данные из файла");
            EXPECT_EQ(lines[1], name);
            EXPECT_EQ(lines[2], t.Damage());

            // The records are counted before the close attempt; since closing is refused, the
            // count must not change.
            const int records = t.Standings().Count();
            TRoundLifecycle rounds(t);
            // A cut may leave no current round, and SetTour is called only when there is one.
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
    // Loading the whole files must show nothing through the shared dialogs.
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
        // Gives the section's last record line with its leading CRLF. end is the next heading's
        // CRLF or, for the last section, two characters before the end, which skips the text's
        // final CRLF; from is the CRLF before end. Removing the piece deletes exactly one line.
        const qsizetype start = whole.indexOf("[" + section + "]");
        const qsizetype next = whole.indexOf("\r\n[", start + 1);
        const qsizetype end = next < 0 ? whole.size() - 2 : next;
        const qsizetype from = whole.lastIndexOf("\r\n", end - 1);
        return whole.mid(from, end - from);
    };
    const auto firstLineOf = [&](const QString& section) {
        // Gives the first line after the heading, with its leading CRLF, ending at the next CRLF.
        const qsizetype start = whole.indexOf("\r\n", whole.indexOf("[" + section + "]"));
        return whole.mid(start, whole.indexOf("\r\n", start + 2) - start);
    };
    const struct
    {
        const char* Fault;
        QString Text;
        QString Found;
    } cases[] = {
        {"a pair of round 1 lost", QString(whole).remove(firstLineOf("Турнирные пары")), "без пары в туре 1"},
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
        // A case whose remove or replace matched nothing would load a whole file and test nothing,
        // so the text must differ.
        ASSERT_NE(c.Text, whole);
        ASSERT_TRUE(WriteTextFile(Path("t.sav"), c.Text));
        TTurnir t(&Dialogs);
        EXPECT_FALSE(t.LoadTurnir(Path("t.sav")));
        EXPECT_TRUE(t.Damage().contains(c.Found)) << t.Damage().toStdString();
    }
    // The unchanged keyless text must load, so each case's failure comes from its change alone.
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
    // The key lists each list with its record count: 6 players, 6 pairs from the two closed rounds
    // (3 pairs each), and 18 standings records, three for each of the 6 players.
    EXPECT_TRUE(text.startsWith(
        "[Values]\r\nЗаписей в списках=Система очков:" + QString::number(t.Score().Rows().Count()) +
        ";Список игроков:6;Запрещенные пары:0;Принудительные пары:0;Турнирные пары:6;"
        "Игроки по турам:18;Контрольная сумма:"))
        << text.left(200).toStdString();
    // Finds the line of key 5 in the players section and removes it with its leading CRLF, so the
    // list holds 5 of the 6 records that the key names.
    const qsizetype fifth = text.indexOf("\r\n5={", text.indexOf("[Список игроков]"));
    text.remove(fifth, text.indexOf("\r\n", fifth + 2) - fifth);
    ASSERT_TRUE(WriteTextFile(Path("t.sav"), text));
    TTurnir loaded(&Dialogs);
    EXPECT_FALSE(loaded.LoadTurnir(Path("t.sav")));
    EXPECT_TRUE(loaded.Damage().startsWith("\"Список игроков\": 5 записей из 6"))
        << loaded.Damage().toStdString();
}

// The record line of `lines` at `index` with its field (from 0) set to `value`.
void SetField(QStringList& lines, int index, int field, const QString& value)
{
    // The fields lie between the first '{' and the closing '}', which chopped(1) drops and the
    // join puts back. For "3={Ann\t0\t1500}", field 2 is "1500".
    const qsizetype open = lines[index].indexOf('{');
    QStringList fields = lines[index].mid(open + 1).chopped(1).split('\t');
    fields[field] = value;
    lines[index] = lines[index].left(open + 1) + fields.join('\t') + '}';
}

// Damage that no cut leaves, one kind a row: each is told with its line, in a file with the
// integrity key and in one without it, and the round commands ask before building on it.
TEST_F(FileDamage, EveryKindOfDamageIsToldWithItsLine)
{
    QString whole;
    {
        TTurnir t;
        Play(t, 6, 4, 2, true);
        ASSERT_TRUE(t.SaveTurnir(Path("whole.sav")));
        whole = DecodeText(Bytes(Path("whole.sav")));
    }
    const QStringList original = whole.split("\r\n");
    // The index of the first line of the section that starts with `start`.
    const auto find = [&original](const QString& section, const QString& start) {
        // The search starts just after the heading; if no line matches, it returns the list's
        // size.
        qsizetype i = original.indexOf("[" + section + "]") + 1;
        while (i < original.size() && !original[i].startsWith(start))
            ++i;
        return int(i);
    };
    const auto field = [&original](int index, int field) {
        return original[index].mid(original[index].indexOf('{') + 1).chopped(1).split('\t')[field];
    };
    // These indices count from 0 in original, while the told lines count from 1, hence the +1 in
    // the cases.
    const int values = find("Values", "Количество туров=");
    const int player = find("Список игроков", "3=");
    // The line of key 6 whose first field is 3.
    const int pair = find("Турнирные пары", "6={3\t");
    const int standing = find("Игроки по турам", "12=");
    // Each row damages the lines and says what is told, and at which line (from 1; 0: none).
    struct TTold
    {
        int Line;
        QString Text;
        // A line the text names as %1.
        int Other = 0;
    };
    const struct
    {
        const char* Fault;
        std::function<TTold(QStringList&)> Damage;
    } cases[] = {
        {"the pairs section twice",
         [&](QStringList& lines) {
             const qsizetype from = lines.indexOf("[Турнирные пары]");
             const qsizetype to = lines.indexOf("[Игроки по турам]");
             // Copies go before the list's last element, the text after the final CRLF, so the
             // file still ends with a line break.
             lines.insert(lines.size() - 1, "[Турнирные пары]");
             const int heading = int(lines.size()) - 1;
             // from and to lie before every insertion point, so they stay valid while the list
             // grows and the loop copies the original section.
             for (qsizetype i = from + 1; i < to; ++i)
                 lines.insert(lines.size() - 1, lines[i]);
             return TTold{heading, "раздел [Турнирные пары] повторяется"};
         }},
        {"a start number twice",
         [&](QStringList& lines) {
             // The duplicate goes right after participant 3's line. It is told at its own line,
             // player + 2 when counted from 1, and names the first line, player + 1.
             lines.insert(player + 1, "3={Двойник\t0\t1500\t0\t0\tRUS\t0}");
             return TTold{player + 2, "ключ 3 раздела \"Список игроков\" повторяется (строка %1)",
                          player + 1};
         }},
        {"a pair naming a participant the list lacks",
         [&](QStringList& lines) {
             SetField(lines, pair, 2, "77");
             return TTold{pair + 1, "пара называет участника 77, которого нет в списке"};
         }},
        {"a pair naming one participant twice",
         [&](QStringList& lines) {
             // The second participant is set to the first one's number.
             SetField(lines, pair, 3, field(pair, 2));
             return TTold{pair + 1, "пара называет участника " + field(pair, 2) + " дважды"};
         }},
        {"a pair line twice",
         [&](QStringList& lines) {
             lines.insert(pair + 1, lines[pair]);
             return TTold{pair + 2,
                          "участник " + field(pair, 2) +
                              " второй раз в парах тура 3 (первый раз в строке %1)",
                          pair + 1};
         }},
        {"a byte of a pair's number flipped into a letter",
         [&](QStringList& lines) {
             // A letter after the number makes field 3 no number; the message counts fields from
             // 1, so it says field 4.
             SetField(lines, pair, 3, field(pair, 3) + "y");
             return TTold{pair + 1, "\"Турнирные пары\": в поле 4 не число: " + field(pair, 3) + "y"};
         }},
        {"no scoring system chosen",
         [&](QStringList& lines) {
             lines.removeIf([](const QString& line) { return line.startsWith("Выбранная система очков="); });
             return TTold{0, "нет значения \"Выбранная система очков\""};
         }},
        {"a scoring system that is no number",
         [&](QStringList& lines) {
             const qsizetype i = lines.indexOf(QRegularExpression("^Выбранная система очков=.*"));
             lines[i] = "Выбранная система очков=x";
             return TTold{int(i) + 1, "Выбранная система очков=x (не целое число)"};
         }},
        {"a scoring system beyond the list",
         [&](QStringList& lines) {
             const qsizetype i = lines.indexOf(QRegularExpression("^Выбранная система очков=.*"));
             lines[i] = "Выбранная система очков=6";
             return TTold{int(i) + 1, "Выбранная система очков=6 (допустимо 0–5)"};
         }},
        {"a round count of 1e308",
         [&](QStringList& lines) {
             lines[values] = "Количество туров=1e308";
             return TTold{values + 1, "Количество туров=1e308 (не целое число)"};
         }},
        {"a round count of NaN",
         [&](QStringList& lines) {
             lines[values] = "Количество туров=NaN";
             return TTold{values + 1, "Количество туров=NaN (не целое число)"};
         }},
        {"an empty round count",
         [&](QStringList& lines) {
             lines[values] = "Количество туров=";
             return TTold{values + 1, "Количество туров= (не целое число)"};
         }},
        {"no tables",
         [&](QStringList& lines) {
             const qsizetype i = lines.indexOf(QRegularExpression("^Количество столов=.*"));
             lines[i] = "Количество столов=0";
             return TTold{int(i) + 1, "Количество столов=0 (допустимо 1–300)"};
         }},
        {"points of 1E308",
         [&](QStringList& lines) {
             SetField(lines, standing, 2, "1E308");
             // The value is told as the loader formats it back, so 1E308 appears as 1e+308.
             return TTold{standing + 1, "очков 1e+308 больше возможных 12"};
         }},
        {"points beyond every round won",
         [&](QStringList& lines) {
             SetField(lines, standing, 2, "168");
             // The told points are 168 plus field 3 of the same line: with 1 there, the text says
             // 169.
             return TTold{standing + 1, "очков " + QString::number(168 + field(standing, 3).toInt()) +
                                            " больше возможных 12"};
         }},
        {"points of NaN",
         [&](QStringList& lines) {
             SetField(lines, standing, 2, "NaN");
             return TTold{standing + 1, "\"Игроки по турам\": в поле 3 не число: NaN"};
         }},
        {"a rating of 1E308",
         [&](QStringList& lines) {
             SetField(lines, player, 2, "1E308");
             return TTold{player + 1, "рейтинг 1e+308 вне 0–4000"};
         }},
        {"a rating of inf",
         [&](QStringList& lines) {
             SetField(lines, player, 2, "inf");
             return TTold{player + 1, "\"Список игроков\": в поле 3 не число: inf"};
         }},
        {"a negative rating",
         [&](QStringList& lines) {
             SetField(lines, player, 2, "-5");
             return TTold{player + 1, "рейтинг -5 вне 0–4000"};
         }},
        {"a rating above 4000",
         [&](QStringList& lines) {
             // The rating is written with a decimal comma and told back as 4000.5.
             SetField(lines, player, 2, "4000,5");
             return TTold{player + 1, "рейтинг 4000.5 вне 0–4000"};
         }},
    };
    // Each case runs twice: with the key line, and with it removed, which moves every later line
    // up by one.
    for (const bool keyed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Fault) + (keyed ? ", with the key" : ", without the key"));
            QStringList lines = original;
            const TTold told = c.Damage(lines);
            const QByteArray bytes = EncodeText(lines.join("\r\n"));
            ASSERT_TRUE(WriteBytes(Path("t.sav"), keyed ? bytes : WithoutKey(bytes)));
            TTurnir t(&Dialogs);
            const TOpenOutcome opened = TTournamentDocument(t, Dir.path()).Open(Path("t.sav"));
            EXPECT_EQ(opened.Kind, TOpenKind::Damaged);
            EXPECT_EQ(opened.Message.split("\r\n").value(2), t.Damage());
            // Without the key every line after it is one line higher.
            const auto shifted = [keyed](int line) { return line > 0 && !keyed ? line - 1 : line; };
            // The line that Other names is shifted the same way before it fills %1.
            const QString text = told.Other > 0 ? told.Text.arg(shifted(told.Other)) : told.Text;
            const int line = shifted(told.Line);
            const QString expected = line > 0 ? QString("строка %1: %2").arg(line).arg(text) : text;
            EXPECT_TRUE(t.Damage().contains(expected)) << t.Damage().toStdString() << "\n"
                                                       << expected.toStdString();
            // The damage must also be kept as the outcome that the round commands return.
            EXPECT_EQ(t.DamageOutcome().Kind, TCommandKind::Damaged);
        }
    }
}

// Any byte changed in a saved file is told, also where the records still look whole; a file
// whose key has no checksum (an older version's) or no key at all loads as it did.
TEST_F(FileDamage, AChangedByteIsToldByTheChecksum)
{
    {
        TTurnir t;
        Play(t, 6, 4, 2, true);
        ASSERT_TRUE(t.SaveTurnir(Path("whole.sav")));
    }
    const QByteArray whole = Bytes(Path("whole.sav"));
    const QString text = DecodeText(whole);
    // keyEnd lies just past the second CRLF, so the heading and the key line themselves are never
    // changed.
    const qsizetype keyEnd = whole.indexOf("\r\n", whole.indexOf("\r\n") + 2) + 2;
    int changed = 0;
    // From there, every seventh byte in turn gets one bit flipped (xor 0x04), and each changed
    // file must fail to load.
    for (qsizetype i = keyEnd; i < whole.size(); i += 7) {
        QByteArray bytes = whole;
        bytes[i] = char(bytes[i] ^ 0x04);
        ASSERT_TRUE(WriteBytes(Path("t.sav"), bytes));
        TTurnir t(&Dialogs);
        EXPECT_FALSE(t.LoadTurnir(Path("t.sav"))) << "byte " << i << " of " << whole.size();
        ++changed;
    }
    // More than 100 files changed, so the loop covered the whole text and not a stub of it.
    EXPECT_GT(changed, 100);

    // The venue changed by a letter: only the sum tells it.
    ASSERT_TRUE(WriteTextFile(
        Path("t.sav"), QString(text).replace("Место проведения=Rondella", "Место проведения=Rondelle")));
    TTurnir renamed(&Dialogs);
    EXPECT_FALSE(renamed.LoadTurnir(Path("t.sav")));
    EXPECT_EQ(renamed.Damage(), "строка 2: контрольная сумма не сходится: файл изменен после сохранения");

    // Removing the checksum item from the key gives the older form; the whole file, the older form
    // and the keyless text must all load.
    const QString oldForm = QString(text).remove(QRegularExpression(";Контрольная сумма:[0-9a-f]+"));
    ASSERT_NE(oldForm, text);
    for (const QByteArray& bytes : {whole, EncodeText(oldForm), WithoutKey(whole)}) {
        ASSERT_TRUE(WriteBytes(Path("t.sav"), bytes));
        TTurnir t(&Dialogs);
        EXPECT_TRUE(t.LoadTurnir(Path("t.sav"))) << t.Damage().toStdString();
    }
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
    // The value is raised past its range: the loader marks the file damaged and clamps the value
    // to 20.
    text.replace("Кол-во рядов карточек=3", "Кол-во рядов карточек=1000000000");
    ASSERT_TRUE(WriteTextFile(Path("t.sav"), text));

    TTurnir t(&Dialogs);
    EXPECT_FALSE(t.LoadTurnir(Path("t.sav")));
    EXPECT_EQ(t.Damage(), "строка 17: Кол-во рядов карточек=1000000000 (допустимо 1–20)");
    EXPECT_EQ(t.CountCardSeries.Value, 20);
    TRoundLifecycle rounds(t);
    rounds.SetTour(t.CurrentTour() - 1);
    const TCommandOutcome question{TCommandKind::Damaged, "Не удалось загрузить данные из файла\r\n" +
                                                              t.Damage() + "\r\n" + Question};
    // Both commands return the same question and change nothing: there are still 6 pairs and round
    // 3.
    for (const TCommandOutcome& refused : {rounds.MakePairs(), rounds.DelLastTour()}) {
        EXPECT_EQ(refused.Kind, question.Kind);
        EXPECT_EQ(refused.Message, question.Message);
    }
    EXPECT_EQ(t.Pairs().Count(), 6);
    EXPECT_EQ(t.CurrentTour(), 3);

    // Once the damage is accepted, the same commands run without returning the question and
    // without showing any dialog.
    t.AcceptDamage();
    EXPECT_TRUE(rounds.MakePairs());
    std::mt19937 random(1);
    rounds.TestScores(TTestMode::Random, random);
    EXPECT_TRUE(rounds.CloseTour());
    EXPECT_TRUE(Dialogs.Questions.isEmpty() && Dialogs.Messages.isEmpty()) << "the commands show nothing";
}

} // namespace
