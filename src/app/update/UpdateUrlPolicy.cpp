/*
 * Decides whether an update URL may be fetched. URLs that are invalid, have no host or carry user
 * info are refused. https is accepted for any host, and http only when IsLoopbackUrl finds
 * "localhost" or a loopback IP literal.
 */
#include "UpdateUrlPolicy.h"

#include <QHostAddress>

bool IsLoopbackUrl(const QUrl& url)
{
    const QString host = url.host();
    // No name other than "localhost" is resolved; any other host counts only when it is a literal
    // loopback address.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool IsAllowedUpdateUrl(const QUrl& url, QString* error)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("Update location \"%1\" refused: %2")
                         .arg(url.toDisplayString(QUrl::RemoveUserInfo), reason);
        return false;
    };
    if (!url.isValid() || url.host().isEmpty())
        return fail(QStringLiteral("not a valid web address"));
    if (!url.userInfo().isEmpty())
        return fail(QStringLiteral("it carries a user name or password"));
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme == QLatin1String("http") && IsLoopbackUrl(url))
        return true;
    return fail(QStringLiteral("only HTTPS is allowed"));
}
