/*
 * Builds the network requests the update layer sends and sets up proxying for them.
 */
#include "UpdateRequest.h"

#include "UpdateUrlPolicy.h"
#include "UpdateVersion.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

QNetworkRequest MakeUpdateRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    // Redirects must stay on the same origin, and every load goes to the network, never to the
    // cache.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(
        QNetworkRequest::UserAgentHeader, QStringLiteral("Zelmora-Update/") + ProgramVersionText());
    return request;
}

void UseProxyFor(QNetworkAccessManager* manager, const QUrl& url)
{
    // Loopback addresses skip any proxy; other addresses keep the manager's proxy as it is.
    if (IsLoopbackUrl(url))
        manager->setProxy(QNetworkProxy::NoProxy);
}
