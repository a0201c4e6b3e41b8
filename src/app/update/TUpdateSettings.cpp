/*
 * Supplies the built-in settings and the default steps the wizard calls: where to check, log and
 * download, how the package starts and how the program ends.
 */
#include "TUpdateSettings.h"

#include "UpdateVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QUrl DefaultControlFileUrl()
{
    return QUrl(QStringLiteral("https://update.zelmora.example/zelmora/ZELMORA.INF"));
}

QString DefaultUpdateLogFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/update.log");
}

QString DefaultUpdateDownloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/update");
}

bool StartPackageDetached(const QString& packagePath, QString* error)
{
    QFile package(packagePath);
    // Adds owner execute to the existing permissions, and the package is not started if that
    // fails; it then runs with no arguments and with its own folder as the working directory.
    const bool madeExecutable
        = package.setPermissions(package.permissions() | QFileDevice::ExeOwner);
    const QString folder = QFileInfo(packagePath).absolutePath();
    if (madeExecutable && QProcess::startDetached(packagePath, {}, folder))
        return true;
    if (error)
        *error = QStringLiteral("Cannot start the update package \"%1\".")
                     .arg(QDir::toNativeSeparators(packagePath));
    return false;
}

void QuitApplication()
{
    QCoreApplication::quit();
}

QString CurrentVersionText(const TUpdateSettings& settings)
{
    // An empty override means the running program's own version.
    return settings.currentVersionText.isEmpty() ? ProgramVersionText()
                                                 : settings.currentVersionText;
}
