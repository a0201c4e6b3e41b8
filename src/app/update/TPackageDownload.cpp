/*
 * Downloads an update package into a QSaveFile, counting and hashing the bytes as they arrive.
 * Start checks the address and opens the file. After that, one QNetworkReply is driven by its
 * metaDataChanged, readyRead and finished signals, by the total-time timer and by Cancel. Every
 * abort started here records a reason in FAbortReason before aborting, so ReplyFinished reports
 * that reason instead of the network error. Bytes reach the file only through AddChunk, which
 * keeps the count, the file and the hash in step. A run ends either in Fail or on the success
 * path, and both clear FRunning and emit Finished.
 */
#include "TPackageDownload.h"

#include "UpdateRequest.h"
#include "UpdateUrlPolicy.h"
#include "project/FileIo.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

namespace {
// This text is added to refusals of a package's size or hash, because Fail discards the written
// file.
const QString kNotRun = QStringLiteral(" It was deleted and will not be run.");
// The most the network layer may hold unread; we read it all at every readyRead.
constexpr qint64 kReadBufferBytes = 1024 * 1024;

// This is 0 while the reply carries no HTTP status yet.
int HttpStatus(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

TPackageDownload::TPackageDownload(QObject* parent)
    : QObject(parent)
    , FManager(new QNetworkAccessManager(this))
    , FTimer(new QTimer(this))
    , FHash(QCryptographicHash::Sha256)
{
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TPackageDownload::TimerTimeout);
}

TPackageDownload::~TPackageDownload()
{
    // Disconnecting first stops the abort's finished signal from reaching ReplyFinished during
    // destruction.
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
    }
}

bool TPackageDownload::IsRunning() const
{
    return FRunning;
}

void TPackageDownload::Start(
    const TUpdateInfo& info, const QString& folder, int transferTimeoutMs, int totalTimeoutMs)
{
    if (FRunning)
        return;
    FRunning = true;
    FInfo = info;
    FReceived = 0;
    FAbortReason.clear();
    FTotalTimeoutMs = totalTimeoutMs;
    FHash.reset();
    // The final path is set before any check, so even an early Fail reports it.
    FPath = QDir(folder).filePath(PackageFileName(info.packageUrl));

    QString error;
    if (!IsAllowedUpdateUrl(info.packageUrl, &error)) {
        QTimer::singleShot(0, this, [this, error] { Fail(error); });
        return;
    }
    // QSaveFile writes to a temporary file and gives it the final name only on commit().
    FFile = std::make_unique<QSaveFile>(FPath);
    // The folder is created if it is missing. A failure here, like the refused address above, is
    // reported from the event loop.
    if (!QDir().mkpath(folder) || !FFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = QStringLiteral("Cannot write the update package \"%1\": %2")
                    .arg(QDir::toNativeSeparators(FPath), FFile->errorString());
        QTimer::singleShot(0, this, [this, error] { Fail(error); });
        return;
    }
    UseProxyFor(FManager, info.packageUrl);
    QNetworkRequest request = MakeUpdateRequest(info.packageUrl);
    // transferTimeoutMs limits a stall with no data flowing, while FTimer below limits the whole
    // download.
    request.setTransferTimeout(transferTimeoutMs);
    FReply = FManager->get(request);
    // With the buffer capped, the network layer holds at most this much unread data until
    // readyRead takes it.
    FReply->setReadBufferSize(kReadBufferBytes);
    connect(FReply, &QNetworkReply::metaDataChanged, this, &TPackageDownload::ReplyMetaDataChanged);
    connect(FReply, &QNetworkReply::readyRead, this, &TPackageDownload::ReplyReadyRead);
    connect(FReply, &QNetworkReply::finished, this, &TPackageDownload::ReplyFinished);
    FTimer->start(totalTimeoutMs);
}

void TPackageDownload::ReplyMetaDataChanged()
{
    // An error page is never the package: stop before its body is read at all. A redirect is
    // left to the redirect policy (its body stays within the read buffer).
    const int status = HttpStatus(FReply);
    // A status of 0 means none has arrived yet, and 3xx is a redirect. For example, 404 aborts
    // here before any of its body is read, while 302 does not.
    const bool redirect = status >= 300 && status < 400;
    if (status != 0 && status != 200 && !redirect && FAbortReason.isEmpty()) {
        FAbortReason = QStringLiteral("The update package could not be downloaded: HTTP status %1")
                           .arg(status);
        FReply->abort();
    }
}

void TPackageDownload::TimerTimeout()
{
    // When another abort has already given its reason, a timeout does not replace it.
    if (!FReply || !FAbortReason.isEmpty())
        return;
    FAbortReason = QStringLiteral("The update package did not arrive within %1 s.")
                       .arg(FTotalTimeoutMs / 1000.0);
    FReply->abort();
}

void TPackageDownload::Cancel()
{
    // When there is no reply, because Start already queued a Fail, there is nothing to abort and
    // that Fail reports its own error.
    if (!FRunning)
        return;
    if (FReply) {
        FAbortReason = QStringLiteral("The download was cancelled.");
        FReply->abort();
    }
}

void TPackageDownload::ReplyReadyRead()
{
    // Data from an answer that is not 200 is never counted or hashed; the status check runs again
    // instead.
    if (HttpStatus(FReply) != 200) {
        ReplyMetaDataChanged();
        return;
    }
    // Never more than one byte past the published size: that byte is enough to refuse it.
    AddChunk(FReply->read(FInfo.packageSize - FReceived + 1));
}

void TPackageDownload::AddChunk(const QByteArray& chunk)
{
    // After any abort, no more bytes are counted, written or hashed, and an empty read changes
    // nothing.
    if (!FAbortReason.isEmpty() || chunk.isEmpty())
        return;
    FReceived += chunk.size();
    if (FReceived > FInfo.packageSize) {
        // Stop at once: the published size is all we ever write to disk.
        FAbortReason = QStringLiteral("The update package is larger than the published %1 bytes.")
                           .arg(FInfo.packageSize)
            + kNotRun;
    } else if (!WriteWholly(*FFile, chunk)) {
        FAbortReason = QStringLiteral("Cannot write the update package \"%1\": %2")
                           .arg(QDir::toNativeSeparators(FPath), FFile->errorString());
    } else {
        FHash.addData(chunk);
        emit Progress(FReceived, FInfo.packageSize);
        return;
    }
    // When this runs from ReplyFinished, FReply is already null, so nothing is aborted a second
    // time.
    if (FReply && FReply->isRunning())
        FReply->abort();
}

void TPackageDownload::ReplyFinished()
{
    FTimer->stop();
    QNetworkReply* reply = FReply;
    FReply = nullptr;
    reply->deleteLater();

    // Only a clean ending reads the last bytes. After an abort or a network error, the rest of the
    // body is left unread.
    if (FAbortReason.isEmpty() && reply->error() == QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) {
            Fail(QStringLiteral("The update package could not be downloaded: HTTP status %1")
                     .arg(status));
            return;
        }
        AddChunk(reply->read(FInfo.packageSize - FReceived + 1)); // what came with the end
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
    // A body shorter than published fails here, for example 900 of 1000 bytes. A longer one has
    // already failed in AddChunk.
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
    // A failed flush of buffered data is not seen by commit() (Qt 6.4): check it first.
    if (!FFile->flush() || !FFile->commit()) {
        // The error text is taken before the file object is dropped, because it comes from that
        // object.
        const QString error = QStringLiteral("Cannot write the update package \"%1\": %2")
                                  .arg(QDir::toNativeSeparators(FPath), FFile->errorString());
        FFile.reset();
        Fail(error);
        return;
    }
    // Dropping the committed QSaveFile leaves the package under its final name.
    FFile.reset();
    FRunning = false;
    emit Finished(true, FPath, {});
}

void TPackageDownload::Fail(const QString& error)
{
    if (FFile) {
        // cancelWriting makes sure the temporary file never takes the final name.
        FFile->cancelWriting();
        FFile.reset(); // discards the temporary file
    }
    FRunning = false;
    emit Finished(false, FPath, error);
}
