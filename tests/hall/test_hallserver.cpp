// The hall's server on a free port of 127.0.0.1: every page, the search, the ETag, the
// escaping and the limits of a request.
#include "hall/hallhtml.h"
#include "hall/hallpages.h"
#include "hall/hallserver.h"
#include "hallclient.h"
#include "support/tournamentbuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test holds the tournament, its hall book in a temporary folder and a server on a port the
// system chose, all in this thread, so the clients' waits run the server's events.
class HallServer : public ::testing::Test
{
protected:
    QTemporaryDir Temp;
    TTurnir Turnir;
    TTournamentBuilder Build{Turnir};
    THallBook Book{Temp.path() + "/cup.rtf"};
    std::unique_ptr<THallServer> Server;
    quint16 Port = 0;

    // Five players in round 2: two games on boards 1 and 2, a bye.
    void SetUp() override
    {
        Turnir.TurnirName.Value = "Кубок зала";
        Build.AddPlayer("Ёлкина Алёна", 1700);
        Build.AddPlayer("Петров Пётр", 1600);
        Build.AddPlayer("Сидоров Олег", 1500);
        // This name holds every character the pages must escape, plus control byte 0x01.
        Build.AddPlayer("<script>alert(1)</script> \"Кав\" 'апо' \x01конец", 1400);
        Build.AddPlayer("Волков Иван", 1300);
        // A player 0 at table 0 is the bye. Points1 0.5 on the first round-2 pair shows on the
        // pairs page as "(0,5)".
        Build.AddPair(1, 1, 2, 0, 1);
        Build.AddPair(1, 3, 4, 1, 2);
        Build.AddPair(1, 5, 0, 0, 0);
        Build.AddPair(2, 4, 1, -1, 1)->Points1 = 0.5;
        Build.AddPair(2, 2, 5, -1, 2);
        Build.AddPair(2, 3, 0, -1, 0);
        Turnir.SetCurrentTour(2);
        Start();
    }

    // Replacing Server destroys the previous one first, so a test can restart with its own limits.
    // Port 0 lets the system choose, and 0 returned means Start failed.
    void Start(const THallLimits& limits = {})
    {
        Server = std::make_unique<THallServer>(Turnir, &Book, limits);
        Port = Server->Start(QHostAddress::LocalHost, 0);
        ASSERT_NE(Port, 0);
    }
};

// Every reply, 404s included, must carry nosniff and a Content-Security-Policy starting with
// default-src 'none'. For the "/../" target only the status counts, since every text contains "".
TEST_F(HallServer, AnswersEachPageWithItsContent)
{
    const struct
    {
        QByteArray Target;
        int Status;
        QString Contains;
    } cases[] = {
        {"/", 200, "href=\"/where\""},
        {"/pairs", 200, "Пары тура 2"},
        {"/where", 200, "<form action=\"/where\""},
        {"/standings", 200, "Ни один тур еще не закончен"},
        {"/crosstable", 200, "Турнирная таблица по местам"},
        {"/screen?every=7", 200, "content=\"7; url=/screen?every=7&amp;page=1\""},
        {"/board/2", 200, "Доска 2"},
        {"/board/3", 404, "Нет такой страницы"},
        {"/board/x", 404, "Нет такой страницы"},
        {"/etc/passwd", 404, "Нет такой страницы"},
        {"/../../etc/passwd", 404, ""},
        {"/hall.css", 200, "body"},
        {"/poll.js", 200, "If-None-Match"},
    };
    for (const auto& c : cases) {
        const THttpReply reply = Get(Port, c.Target);
        EXPECT_EQ(reply.Status, c.Status) << c.Target.constData();
        EXPECT_TRUE(reply.Text().contains(c.Contains)) << c.Target.constData();
        EXPECT_EQ(reply.Header("X-Content-Type-Options"), "nosniff") << c.Target.constData();
        EXPECT_TRUE(reply.Header("Content-Security-Policy").startsWith("default-src 'none'"))
            << c.Target.constData();
    }
}

TEST_F(HallServer, PairsListBoardsInOrderWithTheByeLastWithoutABoard)
{
    const QString page = Get(Port, "/pairs").Text();
    const qsizetype board1 = page.indexOf("href=\"/board/1\"");
    const qsizetype board2 = page.indexOf("href=\"/board/2\"");
    const qsizetype bye = page.indexOf("Без пары");
    ASSERT_GT(board1, 0);
    EXPECT_LT(board1, board2);
    EXPECT_LT(board2, bye);
    // Exactly two board links; the bye's row has none.
    EXPECT_EQ(page.count("/board/"), 2);
    // The one who moves first in the first column; points before the round beside the names.
    EXPECT_TRUE(
        page.contains("<td><span class=\"num\">2</span> Петров Пётр <span class=\"pts\">(0)</span></td>"));
    EXPECT_TRUE(page.contains("(0,5)"));
}

// Queries go URL-encoded as UTF-8. Player 1 moves second on board 1 of round 2, hence the link and
// the word "вторым".
TEST_F(HallServer, FindsAPlayerByAnyPartOfTheNameInAnyCaseWithYoAsYe)
{
    const struct
    {
        QByteArray Query;
        bool Found;
    } cases[] = {{"%D0%81%D0%BB%D0%BA", true}, // "Ёлк"
                 {"%D0%B5%D0%BB%D0%BA", true}, // "елк"
                 {"%D0%90%D0%9B%D0%81", true}, // "АЛЁ"
                 {"%D0%B0%D0%BB%D0%B5", true}, // "але"
                 {"%D0%AF%D0%BA", false}};     // "Як"
    for (const auto& c : cases) {
        const QString page = Get(Port, "/where?q=" + c.Query).Text();
        EXPECT_EQ(page.contains("<td>Ёлкина Алёна</td>"), c.Found) << c.Query.constData();
        if (c.Found)
            EXPECT_TRUE(page.contains("href=\"/board/1\"") && page.contains("вторым")) << c.Query.constData();
        else
            EXPECT_TRUE(page.contains("Никого не нашлось"));
    }
    // The bye is found too, without a board.
    const QString bye = Get(Port, "/where?q=%D0%A1%D0%B8%D0%B4").Text();
    // The bye's row is marked "Без пары" in place of a board.
    EXPECT_TRUE(bye.contains("Без пары"));
}

TEST_F(HallServer, ShowsNamesAsTextNeverAsMarkup)
{
    // Each page must show <, >, quotes and apostrophes as entities, and the control byte as the
    // sign U+2401.
    for (const QByteArray target : {"/pairs", "/where?q=%3Cscript", "/board/1", "/screen"}) {
        const QString page = Get(Port, target).Text();
        EXPECT_FALSE(page.contains("<script>alert")) << target.constData();
        EXPECT_TRUE(
            page.contains("&lt;script&gt;alert(1)&lt;/script&gt; &quot;Кав&quot; &#39;апо&#39; \u2401конец"))
            << target.constData();
    }
    // The query typed comes back into the form as text too.
    const QString echoed = Get(Port, "/where?q=%22%3E%3Cscript%3E").Text();
    EXPECT_TRUE(echoed.contains("value=\"&quot;&gt;&lt;script&gt;\""));
}

TEST_F(HallServer, AnswersNotModifiedUntilTheTournamentChanges)
{
    const THttpReply first = Get(Port, "/pairs");
    const QByteArray etag = first.Header("ETag");
    ASSERT_FALSE(etag.isEmpty());
    // The page carries its ETag as data-etag too, escaped like any text, for the polling script.
    EXPECT_TRUE(first.Text().contains("data-etag=\"" + HallText(QString::fromLatin1(etag)) + "\""));
    const THttpReply same = Get(Port, "/pairs", "If-None-Match: " + etag + "\r\n");
    // A matching If-None-Match gets 304 with an empty body.
    EXPECT_EQ(same.Status, 304);
    EXPECT_TRUE(same.Body.isEmpty());

    TPair* game = nullptr;
    for (TPair* pair : TGroupRecords<TPair>(Turnir.Pairs(), 2))
        if (pair->TableNum == 1)
            game = pair;
    ASSERT_NE(game, nullptr);
    // After the score on board 1 is set, Changed() is called. The old tag now gets a full 200, a
    // new ETag and the game's score text.
    game->SetScore(0);
    Server->Changed();
    const THttpReply changed = Get(Port, "/pairs", "If-None-Match: " + etag + "\r\n");
    EXPECT_EQ(changed.Status, 200);
    EXPECT_NE(changed.Header("ETag"), etag);
    EXPECT_TRUE(changed.Text().contains(Turnir.Pairs().ScoreText(game)));
}

TEST_F(HallServer, ServesKeepAliveRequestsOnOneConnection)
{
    // Reply drops the bytes of each reply it returns, so every turn of the loop parses only its
    // own answer on the one socket.
    THttpClient client(Port);
    for (int i = 0; i < 3; ++i) {
        client.Send("GET /pairs HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(client.Reply().Status, 200);
    }
}

// Each request goes on a new connection. A 4097-byte body gives 413, while 4096 passes the size
// check and meets 405 on a page that takes no POST. A request line over the limit gives 414 even
// before it ends.
TEST_F(HallServer, RefusesWhatExceedsTheLimitsAndWhatIsNoRequest)
{
    const struct
    {
        QByteArray Request;
        int Status;
    } cases[] = {
        {"POST /board/1 HTTP/1.1\r\nHost: x\r\nContent-Length: 4097\r\n\r\n" + QByteArray(4097, 'a'), 413},
        {"GET /where?q=" + QByteArray(2100, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", 414},
        {"GET /" + QByteArray(3000, 'a'), 414},
        {"HELLO\r\n\r\n", 400},
        {"GET /pairs HTTP/1.1\r\nno colon here\r\n\r\n", 400},
        {"GET /pairs HTTP/1.1\r\nContent-Length: x1\r\n\r\n", 400},
        {"POST /pairs HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"DELETE /pairs HTTP/1.1\r\nHost: x\r\n\r\n", 405},
        {"POST /pairs HTTP/1.1\r\nHost: x\r\nContent-Length: 4096\r\n\r\n" + QByteArray(4096, 'a'), 405},
    };
    for (const auto& c : cases) {
        THttpClient client(Port);
        client.Send(c.Request);
        EXPECT_EQ(client.Reply().Status, c.Status) << c.Request.left(40).constData();
    }
    // The server goes on serving.
    EXPECT_EQ(Get(Port, "/pairs").Status, 200);
}

TEST_F(HallServer, ClosesARequestNotSentInTime)
{
    // A request begun must be sent in time; a connection waiting for its next request may
    // wait longer.
    Start({.RequestMs = 300, .IdleMs = 6000});
    THttpClient idle(Port);
    EXPECT_TRUE(idle.Connected());
    THttpClient slow(Port);
    slow.Send("GET /pairs HTTP/1.1\r\nHo");
    // 2500 ms leaves room for the 300 ms limit to pass and the 408 to arrive.
    const THttpReply reply = slow.Reply(2500);
    EXPECT_EQ(reply.Status, 408);
    EXPECT_TRUE(slow.ClosedWithin(3000));
    // Idle for 200 ms is well inside 6000 ms, yet the connection is closed before 10 s.
    EXPECT_FALSE(idle.ClosedWithin(200));
    EXPECT_TRUE(idle.ClosedWithin(10000));
}

TEST_F(HallServer, RefusesOneConnectionMoreThanTheLimitAtOnce)
{
    const int limit = THallLimits().Connections;
    std::vector<std::unique_ptr<THttpClient>> clients;
    for (int i = 0; i < limit; ++i)
        clients.push_back(std::make_unique<THttpClient>(Port));
    // Connecting is asynchronous, so the test waits until the server counts every client before
    // the extra one comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Server->Connections() == limit; }, 20000))
        << Server->Connections();
    THttpClient extra(Port);
    // The connection over the limit gets 503 unasked and is not counted.
    const THttpReply refused = extra.Reply(2000);
    EXPECT_EQ(refused.Status, 503);
    EXPECT_EQ(Server->Connections(), limit);
    // Destroying a client closes its socket, which frees one slot.
    clients.pop_back();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Server->Connections() == limit - 1; }, 5000));
    EXPECT_EQ(Get(Port, "/").Status, 200);
}

TEST_F(HallServer, TakesAResultFromTheBoardsPageWithItsCode)
{
    // Board 1 has no form until round 2 is opened to results from the hall.
    EXPECT_FALSE(Get(Port, "/board/1").Text().contains("<form"));
    ASSERT_TRUE(Book.SetOpen(2, {1, 2}, true));
    const QString page = Get(Port, "/board/1").Text();
    EXPECT_TRUE(page.contains("<form action=\"/board/1\" method=\"post\">"));
    // Option value 0 is labelled with the first entry of StScore, escaped.
    EXPECT_TRUE(
        page.contains("<option value=\"0\">" + HallText(Turnir.Pairs().StScore().value(0)) + "</option>"));
    // No page shows a code.
    for (const QByteArray target : {"/", "/pairs", "/board/1", "/board/2", "/screen", "/where?q=a"})
        EXPECT_FALSE(Get(Port, target).Text().contains(Book.Code(2, 1))) << target.constData();

    // Each post goes on a new connection and sends a Content-Length equal to the form's size.
    const auto post = [&](const QByteArray& form) {
        THttpClient client(Port);
        client.Send("POST /board/1 HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: " +
                    QByteArray::number(form.size()) + "\r\n\r\n" + form);
        return client.Reply();
    };
    const THttpReply wrong = post("result=0&code=ZZZZ");
    // A wrong code is refused with 403 and queues nothing.
    EXPECT_EQ(wrong.Status, 403);
    EXPECT_TRUE(wrong.Text().contains("Неверный код доски"));
    const THttpReply right = post("result=0&code=" + Book.Code(2, 1).toLatin1());
    EXPECT_EQ(right.Status, 200);
    EXPECT_TRUE(right.Text().contains("Результат передан судье"));
    // A second book reads the queue from disk, so the queued entry was saved and records the
    // peer's address.
    THallBook reader(Book.FileName().chopped(5));
    ASSERT_TRUE(reader.Read());
    ASSERT_EQ(reader.Waiting().size(), 1u);
    EXPECT_EQ(reader.Waiting()[0].From, "127.0.0.1");
}

TEST(HallSearch, FoldsCaseAndYo)
{
    // Folding lowercases and turns ё into е, so "ЁЛКИНА Алёна" and "елкина алена" compare equal;
    // Latin is only lowercased.
    EXPECT_EQ(FoldedName("ЁЛКИНА Алёна"), "елкина алена");
    EXPECT_EQ(FoldedName("Ivanov"), "ivanov");
}

} // namespace
