#pragma once
// The web server of the hall: read-only pages of the open tournament for the phones and the
// screens of the venue. Each page is made once for each state of the tournament and answered
// from memory until the tournament changes; a page asked again unchanged is answered 304.
#include "hall/hallguard.h"
#include "hall/hallintake.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QHostAddress>
#include <QUrlQuery>
#include <memory>

class TTurnir;

// What the server answers to one request.
struct THallAnswer
{
    int Status = 200;
    QByteArray Type;
    QByteArray Body;
    QByteArray ETag;
};

class THallServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    // book: where the results from the tables wait; none takes no result.
    THallServer(const TTurnir& turnir, THallBook* book, const THallLimits& limits = {},
                QObject* parent = nullptr);

    // Listens on the address at the first free port of port and the tries - 1 after it; the
    // port taken, 0 when none was free.
    quint16 Start(const QHostAddress& address, quint16 port, int tries = 1);
    // The tournament has changed: every page is made again when asked.
    void Changed();
    int Connections() const { return FGuard->Connections(); }

    // The answer to a GET of the path and query, asked by a client that has ifNoneMatch.
    THallAnswer Get(const QString& path, const QUrlQuery& query, const QByteArray& ifNoneMatch = {});
    // The answer to a result sent from the board's page at the path, from the address.
    THallAnswer Post(const QString& path, const QByteArray& body, const QString& from);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    THallAnswer Page(const QString& path, const QUrlQuery& query);
    // The board of "/board/K"; 0 for another path.
    static int BoardOf(const QString& path);
    THallAnswer BoardPage(int board, const QString& message = {}, int status = 200);
    void Write(const QHttpServerRequest& request, QTcpSocket* socket, const THallAnswer& answer);

    const TTurnir& FTurnir;
    THallBook* FBook;
    std::unique_ptr<THallIntake> FIntake;
    THallGuard* FGuard;
    // This run of the server and the tournament's state: a browser's ETag of an earlier run never matches.
    QByteArray FRun;
    quint64 FVersion = 1;
    QHash<QString, THallAnswer> FCache;
};

// The addresses a phone of the venue opens the server at: each address of the machine for a
// server bound to all of them (the network's first, the machine's own last).
QStringList HallUrls(const QHostAddress& bound, quint16 port);
