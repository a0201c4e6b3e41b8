#pragma once

#include "TUpdateSettings.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QWidget;

// The once-per-run update check behind status panel 1 of the main window.
// The window calls Run() after the splash, shows PanelText() in panel 1 (as rich text when
// PanelIsRichText()), makes the panel act as a button when PanelIsButton(), and forwards a
// click on the panel to PanelClicked().
class TUpdateCheck : public QObject
{
    Q_OBJECT

public:
    explicit TUpdateCheck(QObject* parent = nullptr);
    ~TUpdateCheck() override;

    // Where "ZELMORA.INF" is fetched from; tests give a loopback address here.
    void SetControlFileUrl(const QUrl& url);
    QUrl ControlFileUrl() const;

    // Starts the check once per run; a second call does nothing. Never blocks the window:
    // PanelChanged() is emitted when the answer (or the timeout) arrives.
    void Run();

    bool HasRun() const;
    bool NewVersionAvailable() const;
    QString NewVersionText() const;

    QString PanelText() const;
    bool PanelIsRichText() const;
    bool PanelIsButton() const;

    // Opens the modal update wizard when a newer version is published; does nothing otherwise.
    void PanelClicked(QWidget* parentWindow);

    // The window answers here whether the program may end for the update (it may save or
    // ask first). Without an answer the restart is allowed.
    void SetRestartQuery(const TRestartQuery& query);

    // The rest has built-in values; tests set them to temporary folders, a short timeout,
    // and steps that do not start a process or quit the test.
    void SetLogFileName(const QString& fileName);
    void SetDownloadFolder(const QString& folder);
    void SetCurrentVersionText(const QString& versionText);
    void SetCheckTimeout(int milliseconds);
    // The public key the control file's signature must match (tests make their own pair).
    void SetSigningKey(const QByteArray& publicKey);
    void SetPackageStarter(const TPackageStarter& starter);
    void SetQuitter(const TQuitter& quitter);
    const TUpdateSettings& Settings() const;

signals:
    void PanelChanged();
    // An error of the wizard that the user must hear about (download, verification, start);
    // the wizard shows it too. Meant for the application's central error report.
    void UpdateError(const QString& text);

private:
    class TPrivate;
    TPrivate* d;
};
