/*
 * Fetches the update control file asynchronously in one pass. Start checks the address and sends
 * the request, and readyRead collects the bytes. Then either the reply's finished signal or the
 * single-shot timer leads to a single call of Finish, which clears the running flag and emits
 * Finished. Every abort started here first records its reason in FAbortReason, so ReplyFinished
 * can tell it apart from a network error. A fetch succeeds only when the bytes pass the signature
 * check, parse, and are still current.
 */
#include "TControlFileFetch.h"

#include "UpdateRequest.h"
#include "UpdateSignature.h"
#include "UpdateUrlPolicy.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {
// A control file is a few lines; anything bigger is not one.
constexpr qsizetype kMaxControlFileBytes = 64 * 1024;
}

TControlFileFetch::TControlFileFetch(QObject* parent)
    : QObject(parent)
    , FManager(new QNetworkAccessManager(this))
    , FTimer(new QTimer(this))
{
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TControlFileFetch::TimerTimeout);
}

TControlFileFetch::~TControlFileFetch()
{
    // Disconnecting first stops the abort's finished signal from calling back into an object that
    // is being destroyed.
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
    }
}

bool TControlFileFetch::IsRunning() const
{
    return FRunning;
}

void TControlFileFetch::Start(const QUrl& url, int timeoutMs, const QByteArray& publicKey)
{
    // A second Start while one is running is ignored, along with its url and key.
    if (FRunning)
        return;
    FRunning = true;
    FUrl = url;
    FPublicKey = publicKey;
    FBytes.clear();
    FAbortReason.clear();
    FTimeoutMs = timeoutMs;

    QString error;
    if (!IsAllowedUpdateUrl(url, &error)) {
        // Answer from the event loop, as a fetch would.
        QTimer::singleShot(0, this, [this, error] { Finish(false, {}, error); });
        return;
    }
    UseProxyFor(FManager, url);
    FReply = FManager->get(MakeUpdateRequest(url));
    connect(FReply, &QNetworkReply::readyRead, this, &TControlFileFetch::ReplyReadyRead);
    connect(FReply, &QNetworkReply::finished, this, &TControlFileFetch::ReplyFinished);
    FTimer->start(timeoutMs);
}

void TControlFileFetch::ReplyReadyRead()
{
    FBytes += FReply->readAll();
    // Only the first oversize abort sets the reason; bytes that arrive after it do not set it
    // again.
    if (FBytes.size() > kMaxControlFileBytes && FAbortReason.isEmpty()) {
        FAbortReason
            = QStringLiteral("the control file is larger than %1 bytes").arg(kMaxControlFileBytes);
        FReply->abort();
    }
}

void TControlFileFetch::TimerTimeout()
{
    if (!FReply)
        return;
    FAbortReason = QStringLiteral("no answer within %1 ms").arg(FTimeoutMs);
    FReply->abort();
}

void TControlFileFetch::ReplyFinished()
{
    // Stopping the timer first means no timeout can abort a reply that has already ended.
    FTimer->stop();
    QNetworkReply* reply = FReply;
    FReply = nullptr;
    // The reply is deleted later rather than now, because it is still emitting finished and is
    // read below.
    reply->deleteLater();
    const QString where = FUrl.toDisplayString(QUrl::RemoveUserInfo);

    // Aborts started here are checked before the reply's error. An aborted reply reports only that
    // it was cancelled, while the recorded reason says why.
    if (!FAbortReason.isEmpty()) {
        Finish(false, {},
            QStringLiteral("Update check at \"%1\" failed: %2").arg(where, FAbortReason));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        Finish(false, {},
            QStringLiteral("Update check at \"%1\" failed: %2").arg(where, reply->errorString()));
        return;
    }
    // A reply with no HTTP status reads as 0 and fails too.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        Finish(false, {},
            QStringLiteral("Update check at \"%1\" failed: HTTP status %2").arg(where).arg(status));
        return;
    }
    // Bytes still unread when finished arrives are added to those already collected.
    FBytes += reply->readAll();
    TUpdateInfo info;
    QString error;
    QByteArray signedBytes;
    // The three checks run in order and stop at the first failure, whose message is left in error.
    // Only the signed bytes are parsed, together with the reply's url.
    if (!VerifyControlFileSignature(FBytes, FPublicKey, &signedBytes, &error)
        || !ParseControlFile(signedBytes, reply->url(), &info, &error)
        || !CheckControlFileCurrent(info, QDateTime::currentDateTimeUtc(), &error)) {
        Finish(false, {}, error);
        return;
    }
    Finish(true, info, {});
}

void TControlFileFetch::Finish(bool ok, const TUpdateInfo& info, const QString& error)
{
    FRunning = false;
    emit Finished(ok, info, error);
}
