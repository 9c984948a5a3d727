// rondella-cli and the tournament file's safety: the earlier versions each command keeps, and a
// lock left by a program of another computer.
#include "support/cli.h"
#include "support/foreignlock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test starts from a fresh temporary folder holding cup.sav, made by the new command with
// four players from the example catalog and three rounds. If that command fails, the test stops
// with its error output.
class CliFileVersions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString catalog = QDir(RONDELLA_SOURCE_DIR).filePath("examples/players.txt");
        const TCliRun made = RunCli({"new", File, "--catalog", catalog, "--players", "4", "--rounds", "3"});
        ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    }

    // Dir is declared before File, so it is built before File's initializer calls Dir.filePath.
    QTemporaryDir Dir;
    const QString File = Dir.filePath("cup.sav");
};

TEST_F(CliFileVersions, EveryCommandKeepsTheVersionItReplaces)
{
    // Each of these four commands rewrites the file and should keep the version it replaced, so
    // four kept versions are expected below.
    for (const QStringList& args : {QStringList{"start", File},
                                    {"pair", File},
                                    {"results", File, "--test", "first"},
                                    {"close", File}}) {
        const TCliRun run = RunCli(args, Dir.path());
        ASSERT_EQ(run.Status, 0) << args.join(' ').toStdString() << run.Err.toStdString();
    }
    const TCliRun listed = RunCli({"backups", File});
    ASSERT_EQ(listed.Status, 0) << listed.Err.toStdString();
    // The listing has one line per kept version, newest first. The second tab-separated field of
    // each line is the path of that version's file, and the loop below checks that it exists.
    const QStringList lines = listed.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << listed.Out.toStdString();
    // Newest first: the version before "close" had round 1 paired and played.
    EXPECT_TRUE(lines[0].contains(", тур 1\t")) << lines[0].toStdString();
    EXPECT_TRUE(lines[3].contains(", до первого тура\t")) << lines[3].toStdString();
    for (const QString& line : lines)
        EXPECT_TRUE(QFile::exists(line.section('\t', 1))) << line.toStdString();
    // Asking for the versions of a file that does not exist is a data failure, status 2.
    EXPECT_EQ(RunCli({"backups", Dir.filePath("none.sav")}).Status, 2);
}

TEST_F(CliFileVersions, ALockOfAnotherComputerIsBrokenOnlyWhenAsked)
{
    ASSERT_TRUE(WriteLockOfAnotherComputer(File, 4242, "rondella"));

    // Without --break-lock, set refuses with status 2. The refusal names the computer and process
    // holding the lock and points to the option.
    const TCliRun refused = RunCli({"set", File, "--name", "Кубок"});
    EXPECT_EQ(refused.Status, 2);
    EXPECT_TRUE(refused.Err.contains("окно программы на компьютере zal-notebook (процесс 4242)"))
        << refused.Err.toStdString();
    EXPECT_TRUE(refused.Err.contains("--break-lock"));

    // With --break-lock the same set succeeds, the new name is stored, and no File + ".lock" is
    // left behind.
    const TCliRun broken = RunCli({"set", File, "--name", "Кубок", "--break-lock"});
    EXPECT_EQ(broken.Status, 0) << broken.Err.toStdString();
    EXPECT_TRUE(RunCli({"info", File}).Out.contains("Кубок"));
    EXPECT_FALSE(QFile::exists(File + ".lock"));
}

} // namespace
