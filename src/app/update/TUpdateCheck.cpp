/*
 * Runs the update check once per object and turns its result into the text and behaviour of a
 * status panel. The setters fill one settings record. Run reads the fetch values from it when the
 * check starts, the finish handler reads the log name, and PanelClicked passes the record to the
 * update wizard. When the fetch finishes, the handler sets the new-version flag, the version text
 * and the panel text, logs the outcome and emits PanelChanged. Until then the panel text is empty
 * and no update is reported.
 */
#include "TUpdateCheck.h"

#include "TControlFileFetch.h"
#include "TUpdateWizard.h"
#include "UpdateLog.h"
#include "UpdateVersion.h"

// Holds all the state behind the d pointer; the destructor deletes it.
class TUpdateCheck::TPrivate
{
public:
    TUpdateSettings settings;
    // The fetch belongs to the TUpdateCheck through Qt parenting, not to this record.
    TControlFileFetch* fetch = nullptr;
    // The first Run sets this and nothing clears it, so later calls to Run do nothing.
    bool hasRun = false;
    bool newVersion = false;
    QString newVersionText;
    QString panelText;
};

TUpdateCheck::TUpdateCheck(QObject* parent)
    : QObject(parent)
    , d(new TPrivate)
{
    d->fetch = new TControlFileFetch(this);
    connect(d->fetch, &TControlFileFetch::Finished, this,
        [this](bool ok, const TUpdateInfo& info, const QString& error) {
            // Only a readable control file with a higher version counts; anything else is
            // "no update" for the panel and goes to the log only.
            d->newVersion = ok && IsNewerVersion(info.version, CurrentVersionText(d->settings));
            // A failed fetch leaves the version text empty, even if an earlier result set it.
            d->newVersionText = ok ? info.versionText : QString();
            if (d->newVersion) {
                // This is the only panel text given as markup, and PanelIsRichText returns
                // newVersion, which is true exactly in this case.
                d->panelText
                    = QStringLiteral("<FONT color=\"#2244ff\"><B><blink>Click && get update: ver.")
                    + d->newVersionText + QStringLiteral("</blink></B></font>");
            } else {
                d->panelText = QStringLiteral("It's current ver. of Vo ZIDO Zazidaruv");
            }
            // Every result is logged. A failure is logged with the fetch's error message alone.
            AppendUpdateLog(d->settings.logFileName,
                !ok ? error
                    : QStringLiteral("Published version %1, this is %2: %3")
                          .arg(info.versionText, CurrentVersionText(d->settings),
                              d->newVersion ? QStringLiteral("update available")
                                            : QStringLiteral("current")));
            emit PanelChanged();
        });
}

TUpdateCheck::~TUpdateCheck()
{
    delete d;
}

void TUpdateCheck::SetControlFileUrl(const QUrl& url)
{
    d->settings.controlFileUrl = url;
}

QUrl TUpdateCheck::ControlFileUrl() const
{
    return d->settings.controlFileUrl;
}

void TUpdateCheck::Run()
{
    if (d->hasRun)
        return;
    d->hasRun = true;
    // This line is logged before the fetch starts, so each check has a start line and, once
    // finished, a result line.
    AppendUpdateLog(d->settings.logFileName,
        QStringLiteral("Checking ") + d->settings.controlFileUrl.toDisplayString());
    d->fetch->Start(
        d->settings.controlFileUrl, d->settings.checkTimeoutMs, d->settings.signingPublicKey);
}

bool TUpdateCheck::HasRun() const
{
    return d->hasRun;
}

bool TUpdateCheck::NewVersionAvailable() const
{
    return d->newVersion;
}

QString TUpdateCheck::NewVersionText() const
{
    return d->newVersionText;
}

QString TUpdateCheck::PanelText() const
{
    return d->panelText;
}

bool TUpdateCheck::PanelIsRichText() const
{
    return d->newVersion;
}

bool TUpdateCheck::PanelIsButton() const
{
    return d->newVersion;
}

void TUpdateCheck::PanelClicked(QWidget* parentWindow)
{
    // A click does nothing unless a newer version was found.
    if (!d->newVersion)
        return;
    TUpdateWizard wizard(d->settings, parentWindow);
    // While the modal wizard is up, its UpdateError is forwarded as this object's UpdateError.
    connect(&wizard, &TUpdateWizard::UpdateError, this, &TUpdateCheck::UpdateError);
    wizard.exec();
}

void TUpdateCheck::SetRestartQuery(const TRestartQuery& query)
{
    d->settings.restartQuery = query;
}

void TUpdateCheck::SetLogFileName(const QString& fileName)
{
    d->settings.logFileName = fileName;
}

void TUpdateCheck::SetDownloadFolder(const QString& folder)
{
    d->settings.downloadFolder = folder;
}

void TUpdateCheck::SetCurrentVersionText(const QString& versionText)
{
    d->settings.currentVersionText = versionText;
}

void TUpdateCheck::SetCheckTimeout(int milliseconds)
{
    // This value is read only when Run starts the fetch, so setting it after Run changes nothing.
    d->settings.checkTimeoutMs = milliseconds;
}

void TUpdateCheck::SetSigningKey(const QByteArray& publicKey)
{
    d->settings.signingPublicKey = publicKey;
}

void TUpdateCheck::SetPackageStarter(const TPackageStarter& starter)
{
    d->settings.packageStarter = starter;
}

void TUpdateCheck::SetQuitter(const TQuitter& quitter)
{
    d->settings.quitter = quitter;
}

const TUpdateSettings& TUpdateCheck::Settings() const
{
    return d->settings;
}
