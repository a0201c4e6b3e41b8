#pragma once

#include "UpdateSignature.h"

#include <QString>
#include <QUrl>

#include <functional>

// Asked before the program ends for the update; true allows the restart.
using TRestartQuery = std::function<bool()>;
// Starts the verified package; on failure returns false with an error text.
using TPackageStarter = std::function<bool(const QString& packagePath, QString* error)>;
// Ends the program once the package runs.
using TQuitter = std::function<void()>;

// The built-in update location (HTTPS, ending in the control file name).
QUrl DefaultControlFileUrl();
// The built-in log of the update layer, in the user's application data folder.
QString DefaultUpdateLogFileName();
// Where packages are downloaded: the user's cache folder.
QString DefaultUpdateDownloadFolder();

// Starts the package as a detached process in its own folder (marked executable first).
bool StartPackageDetached(const QString& packagePath, QString* error);
// Asks the application to quit (its windows close the usual way).
void QuitApplication();

// Everything the check and the wizard work with. The program uses the defaults; tests
// point them at a loopback server and temporary folders and replace the last three steps.
struct TUpdateSettings
{
    QUrl controlFileUrl = DefaultControlFileUrl();
    QString logFileName = DefaultUpdateLogFileName();
    QString downloadFolder = DefaultUpdateDownloadFolder();
    QString currentVersionText; // empty: the program's own file version
    int checkTimeoutMs = 5000; // whole fetch of the control file
    int transferTimeoutMs = 30000; // package download: longest pause without data
    int downloadTimeoutMs = 30 * 60 * 1000; // package download: the whole of it
    QByteArray signingPublicKey = BuiltInUpdateSigningKey(); // checks the control file
    TRestartQuery restartQuery; // empty: the restart is allowed
    TPackageStarter packageStarter = StartPackageDetached;
    TQuitter quitter = QuitApplication;
};

// The version the published one is compared with.
QString CurrentVersionText(const TUpdateSettings& settings);
