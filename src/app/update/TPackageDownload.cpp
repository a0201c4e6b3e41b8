#include "TPackageDownload.h"

#include "UpdateRequest.h"
#include "UpdateUrlPolicy.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

namespace {
const QString kNotRun = QStringLiteral(" It was deleted and will not be run.");
}

TPackageDownload::TPackageDownload(QObject* parent)
    : QObject(parent)
    , FManager(new QNetworkAccessManager(this))
    , FHash(QCryptographicHash::Sha256)
{ }

TPackageDownload::~TPackageDownload()
{
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
    }
}

bool TPackageDownload::IsRunning() const
{
    return FRunning;
}

void TPackageDownload::Start(const TUpdateInfo& info, const QString& folder, int transferTimeoutMs)
{
    if (FRunning)
        return;
    FRunning = true;
    FInfo = info;
    FReceived = 0;
    FAbortReason.clear();
    FHash.reset();
    FPath = QDir(folder).filePath(PackageFileName(info.packageUrl));

    QString error;
    if (!IsAllowedUpdateUrl(info.packageUrl, &error)) {
        QTimer::singleShot(0, this, [this, error] { Fail(error); });
        return;
    }
    FFile = std::make_unique<QSaveFile>(FPath);
    if (!QDir().mkpath(folder) || !FFile->open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Cannot write the update package \"%1\": %2")
                    .arg(QDir::toNativeSeparators(FPath), FFile->errorString());
        QTimer::singleShot(0, this, [this, error] { Fail(error); });
        return;
    }
    UseProxyFor(FManager, info.packageUrl);
    QNetworkRequest request = MakeUpdateRequest(info.packageUrl);
    request.setTransferTimeout(transferTimeoutMs);
    FReply = FManager->get(request);
    connect(FReply, &QNetworkReply::readyRead, this, &TPackageDownload::ReplyReadyRead);
    connect(FReply, &QNetworkReply::finished, this, &TPackageDownload::ReplyFinished);
}

void TPackageDownload::Cancel()
{
    if (!FRunning)
        return;
    if (FReply) {
        FAbortReason = QStringLiteral("The download was cancelled.");
        FReply->abort();
    }
}

void TPackageDownload::ReplyReadyRead()
{
    // Only the body of a successful answer is the package; error pages are not kept.
    if (FReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    AddChunk(FReply->readAll());
}

void TPackageDownload::AddChunk(const QByteArray& chunk)
{
    if (!FAbortReason.isEmpty() || chunk.isEmpty())
        return;
    FReceived += chunk.size();
    if (FReceived > FInfo.packageSize) {
        // Stop at once: the published size is all we ever write to disk.
        FAbortReason = QStringLiteral("The update package is larger than the published %1 bytes.")
                           .arg(FInfo.packageSize)
            + kNotRun;
    } else if (FFile->write(chunk) != chunk.size()) {
        FAbortReason = QStringLiteral("Cannot write the update package \"%1\": %2")
                           .arg(QDir::toNativeSeparators(FPath), FFile->errorString());
    } else {
        FHash.addData(chunk);
        emit Progress(FReceived, FInfo.packageSize);
        return;
    }
    if (FReply && FReply->isRunning())
        FReply->abort();
}

void TPackageDownload::ReplyFinished()
{
    QNetworkReply* reply = FReply;
    FReply = nullptr;
    reply->deleteLater();

    if (FAbortReason.isEmpty() && reply->error() == QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) {
            Fail(QStringLiteral("The update package could not be downloaded: HTTP status %1")
                     .arg(status));
            return;
        }
        AddChunk(reply->readAll()); // whatever arrived with the end of the reply
    }
    if (!FAbortReason.isEmpty()) {
        Fail(FAbortReason);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        Fail(QStringLiteral("The update package could not be downloaded: %1")
                 .arg(reply->errorString()));
        return;
    }
    if (FReceived != FInfo.packageSize) {
        Fail(QStringLiteral("The update package has %1 bytes, but %2 were published.")
                 .arg(FReceived)
                 .arg(FInfo.packageSize)
            + kNotRun);
        return;
    }
    if (FHash.result() != FInfo.packageSha256) {
        Fail(QStringLiteral("The update package does not match its published SHA-256.") + kNotRun);
        return;
    }
    if (!FFile->commit()) {
        const QString error = QStringLiteral("Cannot write the update package \"%1\": %2")
                                  .arg(QDir::toNativeSeparators(FPath), FFile->errorString());
        FFile.reset();
        Fail(error);
        return;
    }
    FFile.reset();
    FRunning = false;
    emit Finished(true, FPath, {});
}

void TPackageDownload::Fail(const QString& error)
{
    if (FFile) {
        FFile->cancelWriting();
        FFile.reset(); // discards the temporary file
    }
    FRunning = false;
    emit Finished(false, FPath, error);
}
