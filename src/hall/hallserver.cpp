/*
 * Serves the hall pages over HTTP, listening through THallGuard. GET requests go to Get, which
 * builds pages through THallPages and keeps them in FCache by path and query until Changed raises
 * FVersion and empties the cache. A board's page is built anew on each request, because whether
 * its result is taken depends on what THallBook reads. A POST to a board goes through THallIntake,
 * and the answer is the board's page with the verdict's message and status. Write puts the same
 * headers on every answer and leaves out the body for HEAD and 304.
 */
#include "hallserver.h"

#include "hall/hallhtml.h"
#include "hall/hallpages.h"
#include "model/records.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

const QByteArray HtmlType = "text/html; charset=utf-8";
// Every page names only what the server serves itself.
const QByteArray Policy = "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
                          "connect-src 'self'; form-action 'self'; base-uri 'none'; frame-ancestors 'none'";
// The pages a search may add to the cache before it is emptied: every query is a page.
constexpr int CacheSize = 512;

// A phone's address as the director knows it: an IPv4 address reached through a socket that
// listens on IPv6 too comes as "::ffff:192.168.1.20".
QString PhoneAddress(const QHostAddress& address)
{
    bool v4 = false;
    const quint32 ip = address.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip).toString() : address.toString();
}

// The number in text, or otherwise when text is not a whole number, so a missing or bad query
// value or board number falls back to the default.
int Whole(const QString& text, int otherwise)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : otherwise;
}

} // namespace

// The intake exists only with a book, so without one every POST answers 405. FRun is a random
// 32-bit number in base 36, which keeps this run's ETags apart from an earlier run's.
THallServer::THallServer(const TTurnir& turnir, THallBook* book, const THallLimits& limits, QObject* parent)
    : QAbstractHttpServer(parent), FTurnir(turnir), FBook(book),
      FIntake(book ? std::make_unique<THallIntake>(turnir, *book) : nullptr),
      FGuard(new THallGuard(limits, this)),
      FRun(QByteArray::number(QRandomGenerator::global()->generate(), 36))
{
}

// Tries port and the ports after it, up to tries of them and never past 65535: port 8080 with 3
// tries takes the first of 8080, 8081 and 8082 that listens. The guard is bound only once it
// listens, and serverPort gives the port actually taken.
quint16 THallServer::Start(const QHostAddress& address, quint16 port, int tries)
{
    for (int i = 0; i < tries && port + i <= 65535; ++i) {
        if (FGuard->listen(address, quint16(port + i))) {
            bind(FGuard);
            return FGuard->serverPort();
        }
    }
    return 0;
}

// The new version changes every ETag, so a browser's earlier copy no longer matches, and the cache
// drops the pages of the old state.
void THallServer::Changed()
{
    ++FVersion;
    FCache.clear();
}

THallAnswer THallServer::Get(const QString& path, const QUrlQuery& query, const QByteArray& ifNoneMatch)
{
    // The style sheet and the script carry no ETag and are not kept in the cache.
    if (path == "/hall.css")
        return {200, "text/css; charset=utf-8", HallStyleSheet(), {}};
    if (path == "/poll.js")
        return {200, "text/javascript; charset=utf-8", HallScript(), {}};
    // A board's page shows whether its result is taken, which the side file says.
    if (const int board = BoardOf(path)) {
        const THallAnswer answer = BoardPage(board);
        if (answer.Status == 200 && !ifNoneMatch.isEmpty() && ifNoneMatch == answer.ETag)
            return {304, {}, {}, answer.ETag};
        return answer;
    }
    // The key holds the query fully encoded, so each distinct search is its own entry. At
    // CacheSize entries the whole cache is emptied before the new page goes in. A 404 answer is
    // kept too.
    const QString key = path + '?' + query.toString(QUrl::FullyEncoded);
    auto it = FCache.find(key);
    if (it == FCache.end()) {
        if (FCache.size() >= CacheSize)
            FCache.clear();
        it = FCache.insert(key, Page(path, query));
    }
    // Answers 304 only for a page of status 200 whose ETag equals the client's If-None-Match
    // exactly.
    if (it->Status == 200 && !ifNoneMatch.isEmpty() && ifNoneMatch == it->ETag)
        return {304, {}, {}, it->ETag};
    return *it;
}

// The ETag is FRun and FVersion joined by a hyphen, in quotes. A path not listed leaves the body
// empty, which gives the 404 page. The screen's every is clamped to 3 to 600 seconds, 10 when
// missing, and its page is 1 when missing.
THallAnswer THallServer::Page(const QString& path, const QUrlQuery& query)
{
    const QByteArray etag = '"' + FRun + '-' + QByteArray::number(FVersion) + '"';
    const THallPages pages(FTurnir, QString::fromLatin1(etag));
    QByteArray body;
    if (path == "/")
        body = pages.Start();
    else if (path == "/pairs")
        body = pages.Pairs();
    else if (path == "/where")
        body = pages.Where(query.queryItemValue("q", QUrl::FullyDecoded));
    else if (path == "/standings")
        body = pages.Standings();
    else if (path == "/crosstable")
        body = pages.CrossTable();
    else if (path == "/screen")
        body = pages.Screen(std::clamp(Whole(query.queryItemValue("every"), 10), 3, 600),
                            Whole(query.queryItemValue("page"), 1));
    if (body.isEmpty())
        return {404, HtmlType, pages.NotFound(), {}};
    return {200, HtmlType, body, etag};
}

int THallServer::BoardOf(const QString& path)
{
    // "/board/7" gives 7; "/board/x" and "/board/-3" give 0, which callers take as not a board.
    return path.startsWith("/board/") ? std::max(Whole(path.mid(7), 0), 0) : 0;
}

// Results are open only with a book, a game on the board, a successful Read and an open round, so
// a failed read hides the form. An answer carrying a message gets no ETag, so the page shown after
// a POST is never matched as a cached copy; status 200 shows the message as good.
THallAnswer THallServer::BoardPage(int board, const QString& message, int status)
{
    const QByteArray etag = '"' + FRun + '-' + QByteArray::number(FVersion) + '"';
    const THallPages pages(FTurnir, QString::fromLatin1(etag));
    const TPair* game = HallGame(FTurnir, board);
    const bool open = FBook && game && FBook->Read() && FBook->IsOpen(game->Tour);
    const QByteArray body = pages.Board(board, open, message, status == 200);
    if (body.isEmpty())
        return {404, HtmlType, pages.NotFound(), {}};
    return {status, HtmlType, body, message.isEmpty() ? etag : QByteArray()};
}

THallAnswer THallServer::Post(const QString& path, const QByteArray& body, const QString& from)
{
    const int board = BoardOf(path);
    if (!board || !FIntake)
        return {405, "text/plain; charset=utf-8", "405 Method Not Allowed\n", {}};
    // A form body writes spaces as '+', which QUrlQuery does not turn back into spaces, so they
    // are replaced first. A missing or non-numeric result becomes -1.
    const QUrlQuery form(QString::fromUtf8(body).replace('+', ' '));
    const THallReply reply = FIntake->Submit({.Board = board,
                                              .Result = Whole(form.queryItemValue("result"), -1),
                                              .Code = form.queryItemValue("code", QUrl::FullyDecoded),
                                              .From = from});
    // The HTTP status of each verdict; a verdict not listed gives 400. Queued and AlreadyWaiting
    // both give 200, so both show their message as good.
    static const QHash<THallVerdict, int> statuses{
        {THallVerdict::Queued, 200},    {THallVerdict::AlreadyWaiting, 200}, {THallVerdict::WrongCode, 403},
        {THallVerdict::LockedOut, 429}, {THallVerdict::NotOpen, 403},        {THallVerdict::NoBoard, 404},
        {THallVerdict::Finished, 409},  {THallVerdict::RoundClosed, 409},    {THallVerdict::BadResult, 400},
        {THallVerdict::Unwritten, 500}};
    return BoardPage(board, reply.Message, statuses.value(reply.Verdict, 400));
}

// An invalid URL answers 400, a POST goes to Post with the phone's address, and any method but GET
// or HEAD answers 405; HEAD is answered as GET and Write drops its body. The guard is told after
// every answer, and true marks the request as handled.
bool THallServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    THallAnswer answer;
    const QUrl url = request.url();
    if (!url.isValid())
        answer = {400, "text/plain; charset=utf-8", "400 Bad Request\n", {}};
    else if (request.method() == QHttpServerRequest::Method::Post)
        answer = Post(url.path(), request.body(), PhoneAddress(request.remoteAddress()));
    else if (request.method() != QHttpServerRequest::Method::Get &&
             request.method() != QHttpServerRequest::Method::Head)
        answer = {405, "text/plain; charset=utf-8", "405 Method Not Allowed\n", {}};
    else
        answer = Get(url.path(), request.query(), request.value("if-none-match"));
    Write(request, socket, answer);
    FGuard->Answered(socket);
    return true;
}

void THallServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Write(request, socket, {404, "text/plain; charset=utf-8", "404 Not Found\n", {}});
}

// Content-Length is the body's size even for HEAD and 304, whose body is left out. no-cache makes
// browsers ask again each time, which the ETag answers with a 304.
void THallServer::Write(const QHttpServerRequest& request, QTcpSocket* socket, const THallAnswer& answer)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.Status));
    if (!answer.Type.isEmpty())
        responder.writeHeader("Content-Type", answer.Type);
    if (!answer.ETag.isEmpty())
        responder.writeHeader("ETag", answer.ETag);
    responder.writeHeader("Cache-Control", "no-cache");
    responder.writeHeader("Content-Security-Policy", Policy);
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("Referrer-Policy", "no-referrer");
    responder.writeHeader("Content-Length", QByteArray::number(answer.Body.size()));
    const bool head = request.method() == QHttpServerRequest::Method::Head;
    responder.writeBody(head || answer.Status == 304 ? QByteArray() : answer.Body);
}

// For a server bound to any IPv4 address, lists the machine's non-loopback IPv4 addresses and then
// localhost once; any other bound address is used alone.
QStringList HallUrls(const QHostAddress& bound, quint16 port)
{
    QList<QHostAddress> addresses{bound};
    if (bound == QHostAddress::Any || bound == QHostAddress::AnyIPv4) {
        addresses.clear();
        for (const QHostAddress& address : QNetworkInterface::allAddresses())
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                addresses.append(address);
        addresses.append(QHostAddress(QHostAddress::LocalHost));
    }
    QStringList urls;
    for (const QHostAddress& address : addresses) {
        QUrl url;
        url.setScheme("http");
        url.setHost(address.toString());
        url.setPort(port);
        url.setPath("/");
        urls.append(url.toString());
    }
    return urls;
}
