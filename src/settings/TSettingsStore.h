#pragma once

#include <QList>
#include <QSettings>
#include <QString>

#include <memory>
#include <utility>

// The per-user typed settings of one application: the settings values at the top of the
// application key, one group per window below it (the window's placement).
//
// On Windows the application key is HKEY_CURRENT_USER\Software\<application base name> in the
// registry. Elsewhere, and on every system while a store folder is set (tests), it is the
// typed file <folder>/<application base name>.vqs (see TypedSettingsFormat.h); the default
// folder is the user's configuration folder.
//
// Kinds are kept apart as in the registry: truth values are 32-bit numbers (REG_DWORD) 0 or 1,
// texts and integers are text (REG_SZ), integers as decimal text. Reading never fails: a
// missing value, a value of another kind, an integer that is not decimal text, a name that
// cannot be stored or any storage error gives the default. Writing goes to storage at once
// and answers whether it succeeded; LastError() then says why not. A file write that does not
// reach the disk whole leaves the old file as it was. A file holding lines that cannot be read
// is first kept beside it as a backup (<file>.bak, or .bak2, .bak3 ... when taken), since
// rewriting it drops those lines; the same damaged bytes are backed up once only.
//
// Several processes may write one file: each write takes the lock file <file>.lock, reads the
// file again and merges its values into it. The file is parsed once and kept parsed (for every
// store of the process) until it changes on disk. A file larger than kMaxFileBytes is not read:
// every value reads its default and ReadError() says why; the next write moves it aside as a
// backup and starts the file afresh.
//
// A usable value name is not empty and holds no '/' or '\' (the store's group separators).
class TSettingsStore
{
public:
    explicit TSettingsStore(const QString& appBaseName);

    const QString& AppBaseName() const { return FAppBaseName; }
    bool UsesRegistry() const;
    // The registry key path or the file path of the application key.
    QString Location() const;

    // group: empty for the settings at the top of the application key, else a window's group.
    bool ReadBool(const QString& group, const QString& name, bool defaultValue) const;
    QString ReadText(const QString& group, const QString& name, const QString& defaultValue) const;
    qint32 ReadInteger(const QString& group, const QString& name, qint32 defaultValue) const;

    bool WriteBool(const QString& group, const QString& name, bool value) const;
    bool WriteText(const QString& group, const QString& name, const QString& value) const;
    bool WriteInteger(const QString& group, const QString& name, qint32 value) const;
    // Several integers of one group in one write.
    bool WriteIntegers(const QString& group, const QList<std::pair<QString, qint32>>& values) const;
    // Why the last write failed: the file's path and the system's reason.
    QString LastError() const { return FLastError; }
    // Why values read their defaults although the file exists (an oversized file); empty
    // while the file has been readable.
    QString ReadError() const { return FReadError; }

    // A settings file is a few kilobytes; anything past this is not read.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;
    // How long a write waits for another process's lock on the file.
    static constexpr int kLockWaitMs = 5000;

    // Points every store of the process at a folder of typed files (tests use a temporary
    // folder here). An empty folder goes back to the normal place.
    static void SetStoreFolder(const QString& folder);
    static QString StoreFolder();

private:
    QVariant ReadValue(const QString& group, const QString& name) const;
    QSettings::SettingsMap FileMap() const;
    bool WriteValues(const QString& group, const QList<std::pair<QString, QVariant>>& values) const;
    bool WriteFileValues(
        const QString& group, const QList<std::pair<QString, QVariant>>& values) const;

    QString FAppBaseName;
    mutable QString FLastError;
    mutable QString FReadError;
};

// The application base name of an executable: its file name without folder; on Windows
// without its last four characters (the ".exe"), elsewhere the whole file name.
QString ApplicationBaseName(const QString& executablePath);

// The application base name of the running program.
QString ApplicationBaseName();

// Decimal text to a 32-bit signed integer; false for anything else (empty, other characters,
// out of range).
bool TextToInteger(const QString& text, qint32* value);
