// rondella-cli serve and hall-results on a paired tournament file: the server in its own
// process, stopped as a director stops it, and the queue read by another command meanwhile.
#include "hallclient.h"
#include "support/cli.h"
#include "support/filebytes.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The player list that the new command takes the six players from.
const QString Catalog = QStringLiteral(RONDELLA_SOURCE_DIR "/examples/players.txt");

// Each test gets a fresh temporary folder holding cup.sav, made by the real command line: six
// players, three rounds, started, with round 1 paired.
class HallCommands : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    QString File = Dir.filePath("cup.sav");

    void SetUp() override
    {
        // The three commands run in order. A failure stops SetUp and prints the command together
        // with its error output, so the test body never runs.
        for (const QStringList& args :
             {QStringList{"new", File, "--catalog", Catalog, "--players", "6", "--rounds", "3", "--name",
                          "Кубок", "--date", "10.04.2018", "--system", "Московская"},
              QStringList{"start", File}, QStringList{"pair", File}}) {
            const TCliRun run = RunCli(args);
            ASSERT_EQ(run.Status, 0) << args.join(' ').toStdString() << run.Err.toStdString();
        }
    }

    // Binding to port 0 lets the system pick a free port. The probe closes when it goes out of
    // scope, so the server process can take that port.
    static quint16 FreePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
};

TEST_F(HallCommands, ServesTheFileTakesAResultAndStopsCleanlyOnSigterm)
{
    // With --open the first output line reads "Тур 1, доска 1: " followed by that board's code,
    // which the phone then sends.
    const TCliRun opened = RunCli({"hall-results", File, "--open"});
    ASSERT_EQ(opened.Status, 0) << opened.Err.toStdString();
    const QString firstLine = opened.Out.section('\n', 0, 0);
    ASSERT_TRUE(firstLine.startsWith("Тур 1, доска 1: ")) << opened.Out.toStdString();
    const QString code = firstLine.section(": ", 1);
    // Kept to show after the server stops that a queued result did not change the tournament file.
    const QByteArray before = Bytes(File);

    const quint16 port = FreePort();
    QProcess server;
    server.start(RONDELLA_CLI, {"serve", File, "--port", QString::number(port), "--bind", "127.0.0.1"});
    // serve prints its address on its first line, so waiting for that line means it listens before
    // any request is sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.canReadLine(); }, 20000));
    const QString said = QString::fromUtf8(server.readLine());
    EXPECT_TRUE(said.contains(QString("http://127.0.0.1:%1/").arg(port))) << said.toStdString();

    EXPECT_TRUE(Get(port, "/pairs").Text().contains("Пары тура 1"));
    THttpClient phone(port);
    const QByteArray form = "result=0&code=" + code.toLatin1();
    phone.Send("POST /board/1 HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(form.size()) +
               "\r\n\r\n" + form);
    EXPECT_TRUE(phone.Reply().Text().contains("Результат передан судье"));

    // A second process reads the queue while the server runs. The entry starts with id 1 and
    // records the sender's address between tabs.
    const TCliRun queue = RunCli({"hall-results", File});
    EXPECT_EQ(queue.Status, 0);
    EXPECT_TRUE(queue.Out.startsWith("1\tТур 1, доска 1: ")) << queue.Out.toStdString();
    EXPECT_TRUE(queue.Out.contains("\t127.0.0.1\t"));

    // terminate sends SIGTERM on Unix. The server must end normally with code 0 after printing
    // "stopped".
    server.terminate();
    ASSERT_TRUE(server.waitForFinished(10000));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_TRUE(server.readAllStandardOutput().contains("stopped"));
    // The queued result is not in the tournament: the file is as it was.
    EXPECT_EQ(Bytes(File), before);
}

TEST_F(HallCommands, ServeSaysWhenThePortIsTaken)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    const TCliRun run =
        RunCli({"serve", File, "--port", QString::number(taken.serverPort()), "--bind", "127.0.0.1"});
    // A port it cannot listen on makes serve exit with status 2.
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.contains("cannot listen")) << run.Err.toStdString();
}

} // namespace
