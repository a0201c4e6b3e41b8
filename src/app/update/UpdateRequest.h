#pragma once

#include <QNetworkRequest>

class QNetworkAccessManager;

// A request for an update file: no redirect away from the scheme, host and port asked for,
// no cache, our own agent name. Loopback addresses are reached without any proxy.
QNetworkRequest MakeUpdateRequest(const QUrl& url);
void UseProxyFor(QNetworkAccessManager* manager, const QUrl& url);
