#pragma once

#include "TUpdateInfo.h"
#include "TUpdateSettings.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class TControlFileFetch;
class TPackageDownload;

// The update wizard: checks at once when shown, shows both versions, downloads the package
// with a progress bar, verifies it, and on "Restart" asks the program to allow the restart,
// starts the package and ends the program.
class TUpdateWizard : public QDialog
{
    Q_OBJECT

public:
    enum class TStep { Checking, NoUpdate, Available, Downloading, Ready, Failed };

    explicit TUpdateWizard(const TUpdateSettings& settings, QWidget* parent = nullptr);
    ~TUpdateWizard() override;

    TStep Step() const { return FStep; }
    QString PackagePath() const { return FPackagePath; }

    // Closing the wizard cancels a running download (nothing of it is kept).
    void reject() override;

signals:
    // An error the user must hear about (it is shown on the wizard's page as well).
    void UpdateError(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StartCheck();
    void CheckFinished(bool ok, const TUpdateInfo& info, const QString& error);
    void btnUpdateClick();
    void DownloadProgress(qint64 received, qint64 total);
    void DownloadFinished(bool ok, const QString& packagePath, const QString& error);
    void btnRestartClick();
    void ShowStep(TStep step, const QString& status);
    void ShowError(const QString& error);

    TUpdateSettings FSettings;
    TUpdateInfo FInfo;
    TStep FStep = TStep::Checking;
    QString FPackagePath;
    bool FStarted = false;
    bool FCancelling = false;
    TControlFileFetch* FFetch;
    TPackageDownload* FDownload;
    QLabel* lblStatus;
    QLabel* lblCurrentVersion;
    QLabel* lblNewVersion;
    QProgressBar* progressBar;
    QPushButton* btnUpdate;
    QPushButton* btnRestart;
    QPushButton* btnClose;
};
