// rondella-cli on damaged, odd and shared files: a damaged file is built upon only with
// --force, a file that is no tournament or no regular file is refused, and two commands on one
// file never lose an update.
#include "model/filelock.h"
#include "model/textfile.h"
#include "support/cli.h"
#include "support/filebytes.h"
#include "support/locale.h"
#include "tournament/demotournament.h"
#include "tournament/roundlifecycle.h"
#include "tournament/turnir.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class CliDamagedFiles : public ::testing::Test
{
protected:
    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    QString Path(const QString& name) const { return Dir.filePath(name); }

    // Six participants, four rounds, `closed` of them played; saved as name.
    void Tournament(const QString& name, int closed)
    {
        TTurnir t;
        ASSERT_TRUE(SetUpDemo(t, {6, 4, 3, QString(), 0}));
        std::mt19937 random(3);
        if (closed > 0) {
            ASSERT_TRUE(TRoundLifecycle(t).StartTurnir());
        }
        for (int round = 0; round < closed; ++round)
            ASSERT_TRUE(PlayDemoRound(t, random));
        ASSERT_TRUE(t.SaveTurnir(name));
    }
};

// A damaged file (here one number no real tournament has): pair, close and cancel refuse with
// status 2 and change nothing, until --force; other commands that write refuse too.
TEST_F(CliDamagedFiles, RoundCommandsNeedForceOnADamagedFile)
{
    const QString name = Path("t.sav");
    Tournament(name, 2);
    QString text = DecodeText(Bytes(name));
    text.replace("Количество столов=3", "Количество столов=100000");
    ASSERT_TRUE(WriteTextFile(name, text));
    const QByteArray damaged = Bytes(name);
    for (const QStringList& args : {QStringList{"pair", name}, QStringList{"close", name},
                                    QStringList{"cancel", name}, QStringList{"absent", name, "1"}}) {
        const TCliRun run = RunCli(args);
        EXPECT_EQ(run.Status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.Err.contains("Не удалось загрузить данные из файла " + name +
                                     " строка 10: Количество столов=100000 (допустимо 1–300)"))
            << run.Err.toStdString();
        EXPECT_EQ(Bytes(name), damaged);
    }
    const TCliRun forced = RunCli({"pair", name, "--accept-damage"});
    EXPECT_EQ(forced.Status, 0) << forced.Err.toStdString();
    // The damage accepted, the saved file is whole again: the number within its bounds, the key
    // written.
    EXPECT_EQ(RunCli({"results", name, "--test", "draws"}).Status, 0);
    EXPECT_EQ(RunCli({"close", name}).Status, 0);
    TTurnir t;
    ASSERT_TRUE(t.LoadTurnir(name));
    EXPECT_EQ(t.Setup.TableCount, 300);
    EXPECT_EQ(t.CurrentTour(), 4);
}

// A forced command saves what a damaged file holds with the damage marked, one damage a row:
// the next command refuses the saved file as it refused the original, so nothing lost passes
// for whole. --accept-damage saves it without the mark.
TEST_F(CliDamagedFiles, AForcedSaveKeepsTheDamageMark)
{
    const auto without = [](const QString& section) {
        return [section](QString text) {
            const qsizetype start = text.indexOf("[" + section + "]");
            const qsizetype next = text.indexOf("\r\n[", start);
            return text.remove(start, next < 0 ? text.size() - start : next + 2 - start);
        };
    };
    const struct
    {
        const char* Fault;
        QList<QStringList> Before;
        std::function<QString(QString)> Damage;
        QString Command;
    } cases[] = {
        {"the pairs missing", {}, without("Турнирные пары"), "pair"},
        {"the standings missing",
         {{"pair"}, {"results", "--test", "draws"}},
         without("Игроки по турам"),
         "close"},
        {"a table count beyond the window's",
         {},
         [](QString text) { return text.replace("Количество столов=3", "Количество столов=100000"); },
         "cancel"},
    };
    const QString name = Path("t.sav");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fault);
        Tournament(name, 2);
        for (const QStringList& before : c.Before)
            ASSERT_EQ(RunCli(QStringList{before[0], name} + before.mid(1)).Status, 0);
        const QString damaged = c.Damage(DecodeText(Bytes(name)));
        for (const char* option : {"--force", "--accept-damage"}) {
            SCOPED_TRACE(option);
            ASSERT_TRUE(WriteTextFile(name, damaged));
            const TCliRun run = RunCli({c.Command, name, option});
            ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
            TTurnir t;
            // Accepted, the damage is not marked; what the records still lack is told as before.
            if (QString(option) == "--accept-damage") {
                t.LoadTurnir(name);
                EXPECT_FALSE(t.Damage().contains("сохранен из поврежденного файла"))
                    << t.Damage().toStdString();
                continue;
            }
            EXPECT_FALSE(t.LoadTurnir(name));
            EXPECT_TRUE(t.Damage().contains("сохранен из поврежденного файла (")) << t.Damage().toStdString();
            const QByteArray saved = Bytes(name);
            const TCliRun next = RunCli({"cancel", name});
            EXPECT_EQ(next.Status, 2);
            EXPECT_TRUE(next.Err.contains("the tournament file is damaged")) << next.Err.toStdString();
            EXPECT_EQ(Bytes(name), saved);
        }
    }
}

// A file that yields no "Values" changes nothing and fails; a FIFO or a folder is not read at
// all (a FIFO would block the reader for ever).
TEST_F(CliDamagedFiles, WhatIsNoTournamentFileIsRefused)
{
    ASSERT_TRUE(WriteTextFile(Path("other.txt"), "[Турнирные пары]\r\n0={1\t0\t1\t2\t0\t0\t0\t0\t1}\r\n"));
    ASSERT_EQ(mkfifo(Path("fifo.sav").toLocal8Bit().constData(), 0600), 0);
    for (const QString& name : {Path("other.txt"), Path("fifo.sav"), Dir.path()})
        for (const char* command : {"info", "pair", "html", "standings"}) {
            const TCliRun run = RunCli({command, name}, Dir.path());
            EXPECT_EQ(run.Status, 2) << command << " " << name.toStdString();
        }
}

// Another program holding the lock keeps every command from saving; reading goes on.
TEST_F(CliDamagedFiles, ALockedFileIsNotSavedOver)
{
    const QString name = Path("t.sav");
    Tournament(name, 0);
    const QByteArray before = Bytes(name);
    {
        const std::unique_ptr<QLockFile> lock = LockTournamentFile(name);
        ASSERT_TRUE(lock);
        const TCliRun run = RunCli({"forbid", name, "1", "2", "--round", "2"});
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Err.contains("Турнир уже открыт в другом окне программы")) << run.Err.toStdString();
        EXPECT_EQ(Bytes(name), before);
        EXPECT_EQ(RunCli({"info", name}).Status, 0);
    }
    EXPECT_EQ(RunCli({"forbid", name, "1", "2", "--round", "2"}).Status, 0);
    EXPECT_FALSE(QFile::exists(LockFileName(name)));
}

// Two commands started together on one file, a hundred times: whatever the order, each change
// that was reported saved is in the file, and a command whose change is not there said so
// with status 2.
TEST_F(CliDamagedFiles, TwoCommandsOnOneFileLoseNoUpdate)
{
    const QString name = Path("t.sav");
    Tournament(Path("base.sav"), 0);
    const QByteArray base = Bytes(Path("base.sav"));
    int losers = 0;
    for (int run = 0; run < 100; ++run) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(base);
        file.close();
        QProcess forbid, force;
        forbid.start(RONDELLA_CLI, {"forbid", name, "1", "2", "--round", "2"});
        force.start(RONDELLA_CLI, {"force", name, "3", "4", "--round", "2"});
        ASSERT_TRUE(forbid.waitForFinished(60000));
        ASSERT_TRUE(force.waitForFinished(60000));
        TTurnir t;
        ASSERT_TRUE(t.LoadTurnir(name));
        const struct
        {
            QProcess& Process;
            int Entries;
        } outcomes[] = {{forbid, t.ProhibitPairs().Count()}, {force, t.ForcedPairs().Count()}};
        for (const auto& outcome : outcomes) {
            const QString err = QString::fromUtf8(outcome.Process.readAllStandardError());
            if (outcome.Process.exitCode() == 0) {
                EXPECT_EQ(outcome.Entries, 1) << "run " << run << ": a saved change was lost";
            } else {
                ++losers;
                EXPECT_EQ(outcome.Process.exitCode(), 2) << err.toStdString();
                EXPECT_EQ(outcome.Entries, 0) << "run " << run;
                EXPECT_TRUE(err.contains("Турнир уже открыт в другом окне программы") ||
                            err.contains("Файл изменен другой программой"))
                    << err.toStdString();
            }
        }
    }
    RecordProperty("losers", losers);
}

} // namespace
