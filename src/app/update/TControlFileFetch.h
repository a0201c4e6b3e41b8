#pragma once

#include "TUpdateInfo.h"

#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Fetches and reads the control file without blocking the event loop. Finished() comes
// exactly once per Start(): with the published values, or with the reason it failed
// (refused address, no answer within the timeout, HTTP error, oversized, unsigned, wrongly
// signed, undated or expired, or bad file).
class TControlFileFetch : public QObject
{
    Q_OBJECT

public:
    explicit TControlFileFetch(QObject* parent = nullptr);
    ~TControlFileFetch() override;

    // publicKey: the Ed25519 key the file's signature must match (see UpdateSignature.h).
    void Start(const QUrl& url, int timeoutMs, const QByteArray& publicKey);
    bool IsRunning() const;

signals:
    void Finished(bool ok, const TUpdateInfo& info, const QString& error);

private:
    void ReplyReadyRead();
    void ReplyFinished();
    void TimerTimeout();
    void Finish(bool ok, const TUpdateInfo& info, const QString& error);

    QNetworkAccessManager* FManager;
    QTimer* FTimer;
    QPointer<QNetworkReply> FReply;
    QUrl FUrl;
    QByteArray FPublicKey;
    QByteArray FBytes;
    QString FAbortReason; // set when we abort the reply ourselves
    int FTimeoutMs = 0;
    bool FRunning = false;
};
