#pragma once
// A phone of the tests: raw HTTP to the hall's server running in the same thread, whose
// events run while the answer is awaited.
#include <QTcpSocket>
#include <QtTest/QtTest>

struct THttpReply
{
    int Status = 0;
    QByteArray Head;
    QByteArray Body;
    bool Closed = false;

    QByteArray Header(const QByteArray& name) const
    {
        for (const QByteArray& line : Head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
    QString Text() const { return QString::fromUtf8(Body); }
};

// The reply read so far on the socket; Status 0 until its head and whole body have come.
inline THttpReply ParseReply(const QByteArray& bytes)
{
    THttpReply reply;
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return reply;
    reply.Head = bytes.left(end);
    const QByteArray body = bytes.mid(end + 4);
    const QByteArray length = reply.Header("Content-Length");
    if (!length.isEmpty() && body.size() < length.toLongLong())
        return reply;
    reply.Body = body;
    reply.Status = reply.Head.mid(9, 3).toInt();
    return reply;
}

class THttpClient
{
public:
    explicit THttpClient(quint16 port) { FSocket.connectToHost(QHostAddress::LocalHost, port); }

    bool Connected()
    {
        return QTest::qWaitFor([&] { return FSocket.state() == QAbstractSocket::ConnectedState; }, 5000);
    }
    void Send(const QByteArray& bytes)
    {
        Connected();
        FSocket.write(bytes);
        FSocket.flush();
    }
    // Waits for a whole reply, or for the server to close the connection.
    THttpReply Reply(int ms = 5000)
    {
        // A reply cut short shows as Status 0.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                FRead += FSocket.readAll();
                return ParseReply(FRead).Status != 0 || FSocket.state() == QAbstractSocket::UnconnectedState;
            },
            ms));
        FRead += FSocket.readAll();
        THttpReply reply = ParseReply(FRead);
        if (reply.Status != 0)
            FRead.remove(0, reply.Head.size() + 4 + reply.Body.size());
        reply.Closed = FSocket.state() == QAbstractSocket::UnconnectedState;
        return reply;
    }
    // Whether the server closes the connection within ms.
    bool ClosedWithin(int ms)
    {
        return QTest::qWaitFor([&] { return FSocket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }
    QTcpSocket& Socket() { return FSocket; }

private:
    QTcpSocket FSocket;
    QByteArray FRead;
};

inline THttpReply Get(quint16 port, const QByteArray& target, const QByteArray& headers = {})
{
    THttpClient client(port);
    client.Send("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n");
    return client.Reply();
}
