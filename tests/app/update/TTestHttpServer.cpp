#include "TTestHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

TTestHttpServer::TTestHttpServer(QObject* parent)
    : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, &TTestHttpServer::ClientConnected);
}

bool TTestHttpServer::Listen(const QHostAddress& address)
{
    return listen(address, 0);
}

QUrl TTestHttpServer::Url(const QString& path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(serverAddress().toString());
    url.setPort(serverPort());
    url.setPath(path);
    return url;
}

void TTestHttpServer::SetRoute(const QString& path, const TRoute& route)
{
    FRoutes.insert(path, route);
}

void TTestHttpServer::SetBody(const QString& path, const QByteArray& body)
{
    TRoute route;
    route.body = body;
    SetRoute(path, route);
}

void TTestHttpServer::SetRedirect(const QString& path, const QUrl& target)
{
    TRoute route;
    route.status = 302;
    route.headers.append({ "Location", target.toEncoded() });
    SetRoute(path, route);
}

int TTestHttpServer::RequestCount(const QString& path) const
{
    return int(FRequests.count(path));
}

void TTestHttpServer::ClientConnected()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto* buffer = new QByteArray;
        connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            if (buffer->contains("\r\n\r\n"))
                return; // one request per connection
            *buffer += socket->readAll();
            if (!buffer->contains("\r\n\r\n"))
                return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QString path
                = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
            FRequests.append(path);
            Answer(socket, path);
        });
    }
}

void TTestHttpServer::Answer(QTcpSocket* socket, const QString& path)
{
    TRoute route;
    if (FRoutes.contains(path)) {
        route = FRoutes.value(path);
    } else {
        route.status = 404;
        route.body = "not found";
    }
    if (route.mode == TMode::Hang)
        return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " "
        + (route.status == 200 ? "OK" : "Other") + "\r\n";
    if (route.mode != TMode::Endless)
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    head += "Connection: close\r\n";
    for (const auto& header : route.headers)
        head += header.first + ": " + header.second + "\r\n";
    head += "\r\n";
    socket->write(head);

    if (route.mode == TMode::Normal) {
        socket->write(route.body);
        FBodyBytesSent += route.body.size();
        socket->disconnectFromHost();
        return;
    }
    if (route.mode == TMode::Endless) {
        // Refill whenever the socket has sent what it held, for as long as the client listens.
        const QByteArray body = route.body.isEmpty() ? QByteArray(65536, 'x') : route.body;
        auto refill = [this, socket, body] {
            if (socket->state() == QAbstractSocket::ConnectedState
                && socket->bytesToWrite() < body.size()) {
                socket->write(body);
                FBodyBytesSent += body.size();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, refill);
        refill();
        return;
    }
    auto* timer = new QTimer(socket);
    auto* sent = new qsizetype(0);
    connect(timer, &QObject::destroyed, [sent] { delete sent; });
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent, body = route.body] {
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid(*sent, 1));
        ++*sent;
        ++FBodyBytesSent;
    });
    timer->start(route.trickleMs);
}
