// What every command of rondella-cli answers before it touches a file: its options, --help and
// --version.
#include "support/cli.h"

#include <gtest/gtest.h>

// Each command's help names every option the README documents for it.
TEST(CliCommandLine, EveryCommandDescribesItsOptionsAndTellsItsVersion)
{
    // Forms are substrings that each command's help must contain. An empty list still checks the
    // usage line, the exit status and the version.
    const struct
    {
        const char* Command;
        QStringList Forms;
    } cases[] = {
        {"new",
         {"--catalog CATALOG", "--players all|N|LIST", "--name TEXT", "--date DATE", "--rounds R",
          "--rule 0|1|2", "--system NAME|INDEX", "--tables T"}},
        {"start", {}},
        {"pair", {"--report"}},
        {"results", {"--test first|random|last|draws", "--seed S", "--from TESTFILE"}},
        {"close", {}},
        {"cancel", {}},
        {"absent", {"--off"}},
        {"forbid", {"--round R"}},
        {"force", {"--round R"}},
        {"pairs", {"--round N"}},
        {"standings", {"--round N"}},
        {"info", {}},
        {"demo", {"--players N", "--rounds R", "--seed S", "--system NAME", "--rule K"}},
        {"html", {}},
        {"pdf", {"--report players|standings|tables|results|crosstable|protocols", "--round N"}},
        {"docx", {"--report players|standings|tables|results|crosstable|protocols", "--round N"}},
        {"export-catalog", {}},
    };
    // The top-level --version output is the reference; every command given --version must print
    // exactly the same text.
    const QString version = RunCli({"--version"}).Out;
    EXPECT_TRUE(version.startsWith("rondella-cli ")) << qPrintable(version);
    for (const auto& c : cases) {
        // Both spellings of help must exit with status 0, and the text must start with "usage:
        // rondella-cli " followed by the command.
        for (const char* help : {"--help", "-h"}) {
            const TCliRun run = RunCli({c.Command, help});
            EXPECT_EQ(run.Status, 0) << c.Command;
            EXPECT_TRUE(run.Out.startsWith(QString("usage: rondella-cli ") + c.Command)) << c.Command;
            for (const QString& form : c.Forms)
                EXPECT_TRUE(run.Out.contains(form)) << c.Command << " " << qPrintable(form);
        }
        const TCliRun run = RunCli({c.Command, "--version"});
        EXPECT_EQ(run.Status, 0) << c.Command;
        EXPECT_EQ(run.Out, version) << c.Command;
        // The top-level help must list each command on its own line, indented two spaces and
        // followed by a space. That trailing space keeps "pair" from being matched by the "pairs"
        // line.
        EXPECT_TRUE(RunCli({"--help"}).Out.contains(QString("\n  ") + c.Command + " ")) << c.Command;
    }
}

// A value may follow its option as the next word or after "=", and a missing value is wrong usage.
TEST(CliCommandLine, OptionValuesAndWrongUsage)
{
    // RONDELLA_SOURCE_DIR is a string literal, so it joins the path at compile time.
    const QString sample = RONDELLA_SOURCE_DIR "/examples/sample.sav";
    const TCliRun spaced = RunCli({"pairs", sample, "--round", "2"});
    EXPECT_EQ(spaced.Status, 0) << qPrintable(spaced.Err);
    // Options may come before the file, and "--round=2" must give the same output as "--round 2".
    EXPECT_EQ(RunCli({"pairs", "--round=2", sample}).Out, spaced.Out);

    // An option left without its value is wrong usage: status 1, nothing on stdout, and stderr
    // names the command and repeats its usage.
    const TCliRun missing = RunCli({"pairs", sample, "--round"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_TRUE(missing.Out.isEmpty());
    EXPECT_TRUE(missing.Err.startsWith("rondella-cli pairs: ")) << qPrintable(missing.Err);
    EXPECT_TRUE(missing.Err.contains("usage: rondella-cli pairs")) << qPrintable(missing.Err);

    // Round 0 is outside the accepted range, so this is also wrong usage, with the bounds given in
    // the message.
    const TCliRun range = RunCli({"pairs", sample, "--round", "0"});
    EXPECT_EQ(range.Status, 1);
    EXPECT_TRUE(range.Err.startsWith("rondella-cli pairs: --round must be a whole number from 1 to 1000"))
        << qPrintable(range.Err);
    // An unknown top-level option and a call with no arguments both count as wrong usage.
    EXPECT_EQ(RunCli({"--nonsense"}).Status, 1);
    EXPECT_EQ(RunCli({}).Status, 1);
}
