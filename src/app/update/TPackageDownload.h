#pragma once

#include "TUpdateInfo.h"

#include <QCryptographicHash>
#include <QObject>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

// Downloads the package named by the control file into a folder and checks it against the
// published size and SHA-256 while it arrives. The package appears under its final name
// only after both match; a package that does not match, a failed or cancelled download
// leaves nothing behind. Finished() comes exactly once per Start().
class TPackageDownload : public QObject
{
    Q_OBJECT

public:
    explicit TPackageDownload(QObject* parent = nullptr);
    ~TPackageDownload() override;

    void Start(const TUpdateInfo& info, const QString& folder, int transferTimeoutMs);
    void Cancel();
    bool IsRunning() const;

signals:
    void Progress(qint64 received, qint64 total);
    void Finished(bool ok, const QString& packagePath, const QString& error);

private:
    void ReplyReadyRead();
    void AddChunk(const QByteArray& chunk);
    void ReplyFinished();
    void Fail(const QString& error);

    QNetworkAccessManager* FManager;
    QPointer<QNetworkReply> FReply;
    std::unique_ptr<QSaveFile> FFile;
    QCryptographicHash FHash;
    TUpdateInfo FInfo;
    QString FPath;
    QString FAbortReason; // set when we abort the reply ourselves
    qint64 FReceived = 0;
    bool FRunning = false;
};
