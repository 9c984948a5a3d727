#pragma once
// The listening socket of the hall, which bounds what a phone may ask of it: so many
// connections at most (one more is refused at once), so long to send a request once begun, so
// long to keep a connection with no request, so long a request line and so large a body. It reads the bytes
// as they come, before the HTTP server parses them, and answers a request it refuses itself.
#include <QHash>
#include <QTcpServer>

class QTcpSocket;
class QTimer;

struct THallLimits
{
    int Connections = 1024;
    int RequestMs = 10000;
    // Longer than a screen's turn: a browser keeps its connection for the next page, and one
    // closed just as it is used again costs the browser a retry.
    int IdleMs = 30000;
    int UrlBytes = 2048;
    int BodyBytes = 4096;
    int HeadBytes = 16384;
};

class THallGuard : public QTcpServer
{
    Q_OBJECT
public:
    explicit THallGuard(const THallLimits& limits = {}, QObject* parent = nullptr);

    int Connections() const { return int(FStates.size()); }
    // The socket's request was answered: the time for its next one starts.
    void Answered(QTcpSocket* socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // What has come of the request now arriving on a connection.
    struct TState
    {
        QByteArray Head;      // the request line and headers so far
        qint64 BodyLeft = -1; // bytes of the body still to come; -1 while the head comes
        QTimer* Timer = nullptr;
    };
    void Inspect(QTcpSocket* socket);
    // The reason the head is refused, as a status line; empty when it is fine. Sets the body's size.
    QByteArray Check(TState& state) const;
    // Answers with the status and closes the connection; the HTTP server never sees the request.
    static void Refuse(QTcpSocket* socket, const QByteArray& status);

    THallLimits FLimits;
    QHash<QTcpSocket*, TState> FStates;
};
