#include "hallguard.h"

#include <QTcpSocket>
#include <QTimer>

THallGuard::THallGuard(const THallLimits& limits, QObject* parent) : QTcpServer(parent), FLimits(limits)
{
    // A room of phones connects at once; a short queue would make some wait a second for a retry.
    setListenBacklogSize(limits.Connections);
}

void THallGuard::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (FStates.size() >= FLimits.Connections) {
        Refuse(socket, "503 Service Unavailable");
        return;
    }
    TState& state = FStates[socket];
    state.Timer = new QTimer(socket);
    state.Timer->setSingleShot(true);
    connect(state.Timer, &QTimer::timeout, socket, [this, socket] {
        // A request begun is told why it ends; an idle connection simply closes.
        const TState& late = FStates[socket];
        if (!late.Head.isEmpty() || late.BodyLeft >= 0)
            Refuse(socket, "408 Request Timeout");
        else
            socket->abort();
    });
    state.Timer->start(FLimits.IdleMs);
    // Connected before the HTTP server's own reader, so a refused request never reaches it.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Inspect(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { FStates.remove(socket); });
    addPendingConnection(socket);
}

void THallGuard::Answered(QTcpSocket* socket)
{
    auto it = FStates.find(socket);
    if (it != FStates.end())
        it->Timer->start(FLimits.IdleMs);
}

void THallGuard::Inspect(QTcpSocket* socket)
{
    auto it = FStates.find(socket);
    if (it == FStates.end())
        return;
    TState& state = *it;
    // The HTTP server reads everything that has come each time: what is left is new.
    QByteArray bytes = socket->peek(socket->bytesAvailable());
    // The time to send a request runs from its first byte.
    if (!bytes.isEmpty() && state.Head.isEmpty() && state.BodyLeft < 0)
        state.Timer->start(FLimits.RequestMs);
    while (!bytes.isEmpty()) {
        if (state.BodyLeft >= 0) {
            const qint64 taken = std::min<qint64>(state.BodyLeft, bytes.size());
            state.BodyLeft -= taken;
            bytes.remove(0, taken);
            if (state.BodyLeft == 0)
                state.BodyLeft = -1;
            continue;
        }
        state.Head += bytes;
        bytes.clear();
        const qsizetype end = state.Head.indexOf("\r\n\r\n");
        QByteArray refusal;
        if (end < 0) {
            const qsizetype lineEnd = state.Head.indexOf('\n');
            if (lineEnd < 0 && state.Head.size() > FLimits.UrlBytes + 32)
                refusal = "414 URI Too Long";
            else if (state.Head.size() > FLimits.HeadBytes)
                refusal = "431 Request Header Fields Too Large";
        } else {
            bytes = state.Head.mid(end + 4);
            state.Head.truncate(end + 4);
            refusal = Check(state);
            state.Head.clear();
        }
        if (!refusal.isEmpty()) {
            Refuse(socket, refusal);
            return;
        }
    }
}

QByteArray THallGuard::Check(TState& state) const
{
    const QList<QByteArray> lines = state.Head.split('\n');
    // METHOD SP TARGET SP HTTP/1.x: the method in capitals, the target without spaces.
    const QList<QByteArray> parts = lines.value(0).trimmed().split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[0].size() > 16 || parts[1].isEmpty() ||
        (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0"))
        return "400 Bad Request";
    for (const char c : parts[0])
        if (c < 'A' || c > 'Z')
            return "400 Bad Request";
    if (parts[1].size() > FLimits.UrlBytes)
        return "414 URI Too Long";
    qint64 body = 0;
    for (const QByteArray& line : lines.mid(1)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const qsizetype colon = trimmed.indexOf(':');
        if (colon <= 0)
            return "400 Bad Request";
        const QByteArray name = trimmed.left(colon).trimmed().toLower();
        const QByteArray value = trimmed.mid(colon + 1).trimmed();
        if (name == "transfer-encoding")
            return "411 Length Required";
        if (name == "content-length") {
            bool ok = false;
            body = value.toLongLong(&ok);
            if (!ok || body < 0)
                return "400 Bad Request";
        }
    }
    if (body > FLimits.BodyBytes)
        return "413 Payload Too Large";
    state.BodyLeft = body > 0 ? body : -1;
    return {};
}

void THallGuard::Refuse(QTcpSocket* socket, const QByteArray& status)
{
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    const QByteArray body = status + "\n";
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
    // A peer that never reads its answer does not keep the connection.
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}
