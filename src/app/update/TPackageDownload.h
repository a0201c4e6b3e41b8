#pragma once

#include "TUpdateInfo.h"

#include <QCryptographicHash>
#include <QObject>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;
class QTimer;

// Downloads the package named by the control file into a folder and checks it against the
// published size and SHA-256 while it arrives. An answer other than 200 is dropped as soon as
// its status arrives; no more than the published size is ever read, and the whole download
// ends after totalTimeoutMs. The package appears under its final name
// only after both match; a package that does not match, a failed or cancelled download
// leaves nothing behind. Finished() comes exactly once per Start().
class TPackageDownload : public QObject
{
    Q_OBJECT

public:
    explicit TPackageDownload(QObject* parent = nullptr);
    ~TPackageDownload() override;

    void Start(
        const TUpdateInfo& info, const QString& folder, int transferTimeoutMs, int totalTimeoutMs);
    void Cancel();
    bool IsRunning() const;

signals:
    void Progress(qint64 received, qint64 total);
    void Finished(bool ok, const QString& packagePath, const QString& error);

private:
    void ReplyMetaDataChanged();
    void ReplyReadyRead();
    void TimerTimeout();
    void AddChunk(const QByteArray& chunk);
    void ReplyFinished();
    void Fail(const QString& error);

    QNetworkAccessManager* FManager;
    QTimer* FTimer;
    QPointer<QNetworkReply> FReply;
    std::unique_ptr<QSaveFile> FFile;
    QCryptographicHash FHash;
    TUpdateInfo FInfo;
    QString FPath;
    QString FAbortReason; // set when we abort the reply ourselves
    qint64 FReceived = 0;
    int FTotalTimeoutMs = 0;
    bool FRunning = false;
};
