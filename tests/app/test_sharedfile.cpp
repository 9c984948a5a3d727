// The window and a tournament file that another window or program also has: the lock file,
// the check before saving over a file that changed, and a damaged file's round commands.
#include "app/mainwindow.h"
#include "appdoubles.h"
#include "model/textfile.h"
#include "support/filebytes.h"
#include "support/foreignlock.h"
#include "support/locale.h"
#include "support/roundstates.h"
#include "tournament/demotournament.h"
#include "tournament/roundlifecycle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A window with its own recording doubles.
struct TWindow
{
    QStringList Log;
    TRecordingDialogs Dialogs{Log};
    TScriptedFileDialogs Files{Log};
    TForm1 Form{{"rondella"}, &Dialogs, &Files};

    void Open(const QString& name)
    {
        Files.OpenNames = {name};
        Form.miOpen->trigger();
    }
    void Save(const QString& name)
    {
        Files.SaveNames = {name};
        Form.miSave->trigger();
    }
};

class SharedFile : public ::testing::Test
{
protected:
    SharedFile()
    {
        TTurnir t;
        EXPECT_TRUE(SetUpDemo(t, {6, 4, 5, QString(), 0}));
        std::mt19937 random(5);
        EXPECT_TRUE(TRoundLifecycle(t).StartTurnir());
        EXPECT_TRUE(PlayDemoRound(t, random));
        EXPECT_TRUE(t.SaveTurnir(Name));
    }
    // A table count no window can set: the file loads damaged.
    void DamageTableCount()
    {
        QString text = DecodeText(Bytes(Name));
        text.replace("Количество столов=3", "Количество столов=100000");
        ASSERT_TRUE(WriteTextFile(Name, text));
    }

    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    const QString Name = QDir::toNativeSeparators(QFileInfo(Dir.filePath("t.sav")).absoluteFilePath());
};

// A lock that a program of another computer left: the window names its holder and offers to
// break it ("Да"), to open read-only ("Нет") or nothing ("Отмена").
TEST_F(SharedFile, ALockOfAnotherComputerCanBeBrokenFromTheWindow)
{
    ASSERT_TRUE(WriteLockOfAnotherComputer(Name, 77, "rondella"));
    for (const TAnswer answer : {TAnswer::Cancel, TAnswer::No, TAnswer::Yes}) {
        TWindow window;
        window.Dialogs.Answers = {answer};
        window.Open(Name);
        ASSERT_EQ(window.Dialogs.Questions.size(), 1);
        EXPECT_EQ(window.Dialogs.Questions[0].Buttons, TButtons::YesNoCancel);
        EXPECT_TRUE(window.Dialogs.Questions[0].Text.contains(
            "окно программы на компьютере zal-notebook (процесс 77)"));
        EXPECT_EQ(window.Form.Turnir().Players().Count(), answer == TAnswer::Cancel ? 0 : 6);
        EXPECT_EQ(window.Form.Document().IsReadOnly(), answer == TAnswer::No);
    }
}

// A second window is told the tournament is open elsewhere: Cancel opens nothing, OK opens it
// read-only, and that window cannot save over the file while the first one has it.
TEST_F(SharedFile, ASecondWindowOpensReadOnlyOrNotAtAll)
{
    TWindow first, second;
    first.Open(Name);
    ASSERT_EQ(first.Form.Turnir().Players().Count(), 6);
    EXPECT_TRUE(first.Dialogs.Questions.isEmpty());

    second.Dialogs.Answers = {TAnswer::Cancel};
    second.Open(Name);
    ASSERT_EQ(second.Dialogs.Questions.size(), 1);
    const QString question = second.Dialogs.Questions[0].Text;
    EXPECT_TRUE(question.startsWith("Турнир уже открыт в другом окне программы\r\nЕго держит программа "));
    EXPECT_TRUE(question.endsWith("Файл блокировки: " + Name + ".lock\r\nОткрыть только для чтения?"))
        << question.toStdString();
    EXPECT_EQ(second.Dialogs.Questions[0].Buttons, TButtons::OkCancel);
    EXPECT_EQ(second.Form.Turnir().Players().Count(), 0);

    second.Dialogs.Answers = {TAnswer::Ok};
    second.Open(Name);
    EXPECT_EQ(second.Form.Turnir().Players().Count(), 6);
    const QByteArray before = Bytes(Name);
    second.Dialogs.Answers = {TAnswer::Ok}; // "Вы уверены что хотите перезаписать файл"
    second.Form.Turnir().Setup.Name = "Изменено во втором окне";
    second.Save(Name);
    ASSERT_EQ(second.Dialogs.Messages.size(), 1);
    EXPECT_TRUE(second.Dialogs.Messages[0].Text.startsWith("Турнир уже открыт в другом окне программы\r\n"));
    EXPECT_TRUE(second.Dialogs.Messages[0].Text.endsWith(".lock\r\n" + Name));
    EXPECT_EQ(Bytes(Name), before);

    first.Dialogs.Answers = {TAnswer::Ok};
    first.Save(Name);
    EXPECT_TRUE(first.Dialogs.Messages.isEmpty());
}

// Only the window that holds the file keeps its recovery copy: a window opened read-only
// neither offers, writes nor deletes it, so a later kill of the holder still finds its work.
TEST_F(SharedFile, AReadOnlyWindowLeavesTheHoldersRecoveryCopyAlone)
{
    const QString copy = Name + ".recovery";
    TWindow holder;
    holder.Open(Name);
    AddParticipants(holder.Form.Turnir(), {"Владелец"});
    holder.Form.PlayersOK();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copy); }, 10 * TRecoveryFile::Delay));
    const QByteArray holders = Bytes(copy);

    TWindow reader;
    reader.Form.show();
    reader.Dialogs.Answers = {TAnswer::Ok};
    reader.Open(Name);
    EXPECT_EQ(reader.Dialogs.Questions.size(), 1) << "only the read-only offer, not the holder's copy";
    EXPECT_EQ(reader.Form.Turnir().Players().Count(), 6);
    AddParticipants(reader.Form.Turnir(), {"Читатель"});
    reader.Form.PlayersOK();
    QTest::qWait(3 * TRecoveryFile::Delay);
    EXPECT_EQ(Bytes(copy), holders);

    reader.Dialogs.Answers = {TAnswer::Yes, TAnswer::No};
    EXPECT_TRUE(reader.Form.close());
    EXPECT_EQ(Bytes(copy), holders) << "closing without saving leaves the holder's copy";
}

// The file changed on the disk since the window read it: saving asks, "Нет" keeps the other
// program's file, "Да" writes over it.
TEST_F(SharedFile, SavingOverAFileChangedElsewhereAsks)
{
    TWindow window;
    window.Open(Name);
    ASSERT_TRUE(
        WriteTextFile(Name, DecodeText(Bytes(Name)).replace("Количество столов=3", "Количество столов=4")));
    const QByteArray other = Bytes(Name);
    window.Dialogs.Answers = {TAnswer::Ok, TAnswer::No};
    window.Save(Name);
    ASSERT_EQ(window.Dialogs.Questions.size(), 2);
    EXPECT_EQ(window.Dialogs.Questions[1].Text, "Файл изменен другой программой. Перезаписать?");
    EXPECT_EQ(window.Dialogs.Questions[1].Buttons, TButtons::YesNo);
    EXPECT_EQ(Bytes(Name), other);

    window.Dialogs.Answers = {TAnswer::Ok, TAnswer::Yes};
    window.Save(Name);
    EXPECT_NE(Bytes(Name), other);
    // Saved by this window: the next save asks only about overwriting.
    window.Dialogs.Answers = {TAnswer::Ok};
    window.Save(Name);
    EXPECT_EQ(window.Dialogs.Questions.size(), 5);
}

// In the window a damaged file's round commands ask first; "Нет" changes nothing.
TEST_F(SharedFile, TheWindowAsksBeforeBuildingOnADamagedFile)
{
    ASSERT_NO_FATAL_FAILURE(DamageTableCount());
    TWindow window;
    window.Open(Name);
    ASSERT_EQ(window.Dialogs.Messages.size(), 1);
    EXPECT_TRUE(window.Dialogs.Messages[0].Text.endsWith(
        "\r\nстрока 10: Количество столов=100000 (допустимо 1–300)"));
    const QString question =
        "Не удалось загрузить данные из файла\r\nстрока 10: Количество столов=100000 (допустимо 1–300)\r\n"
        "Файл турнира поврежден. Продолжить?";
    window.Dialogs.Answers = {TAnswer::No, TAnswer::No};
    window.Form.OnIdle();
    window.Form.miMakePairs->trigger();
    window.Form.miCancelTour->trigger();
    ASSERT_EQ(window.Dialogs.Questions.size(), 2);
    EXPECT_EQ(window.Dialogs.Questions[0].Text, question);
    EXPECT_EQ(window.Dialogs.Questions[1].Text, question) << "asked before the cancel question";
    EXPECT_EQ(window.Form.Turnir().Pairs().Count(), 3);
    EXPECT_EQ(window.Form.Turnir().CurrentTour(), 2);
}

// Saving what a damaged file held asks whether the tournament is whole now: "Нет" keeps the
// file marked damaged, so that it is not taken for whole when opened again; "Да" saves it whole.
TEST_F(SharedFile, SavingADamagedFileAsksWhetherItIsWholeNow)
{
    ASSERT_NO_FATAL_FAILURE(DamageTableCount());
    TWindow window;
    window.Open(Name);
    for (const TAnswer answer : {TAnswer::No, TAnswer::Yes}) {
        window.Dialogs.Questions.clear();
        window.Dialogs.Answers = {TAnswer::Ok, answer};
        window.Save(Name);
        ASSERT_EQ(window.Dialogs.Questions.size(), 2);
        EXPECT_EQ(window.Dialogs.Questions[1].Text,
                  "Турнир загружен из поврежденного файла:\r\nстрока 10: Количество столов=100000 (допустимо "
                  "1–300)\r\nСохранить его как исправный? Потерянные записи не вернутся.");
        TTurnir saved;
        EXPECT_EQ(saved.LoadTurnir(Name), answer == TAnswer::Yes) << saved.Damage().toStdString();
    }
    window.Dialogs.Questions.clear();
    window.Dialogs.Answers = {TAnswer::Ok};
    window.Save(Name);
    EXPECT_EQ(window.Dialogs.Questions.size(), 1) << "confirmed once, the damage is asked no more";
}

} // namespace
