#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

// A small HTTP/1.1 server on a loopback address for the update tests. Each path answers
// with a fixed response; the server records every path asked for.
class TTestHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    enum class TMode {
        Normal, // status, headers and body at once
        Hang, // accepts the request and never answers
        Trickle, // headers, then the body one byte per trickleMs
        Endless, // headers without a length, then the body again and again until the client goes
    };

    struct TRoute
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        TMode mode = TMode::Normal;
        int trickleMs = 100;
    };

    explicit TTestHttpServer(QObject* parent = nullptr);

    bool Listen(const QHostAddress& address = QHostAddress::LocalHost);
    QUrl Url(const QString& path) const;

    void SetRoute(const QString& path, const TRoute& route);
    void SetBody(const QString& path, const QByteArray& body);
    void SetRedirect(const QString& path, const QUrl& target);

    int RequestCount(const QString& path) const;
    QStringList Requests() const { return FRequests; }
    // Body bytes handed to clients so far (all routes).
    qint64 BodyBytesSent() const { return FBodyBytesSent; }

private:
    void ClientConnected();
    void Answer(class QTcpSocket* socket, const QString& path);

    QMap<QString, TRoute> FRoutes;
    QStringList FRequests;
    qint64 FBodyBytesSent = 0;
};
