#pragma once

#include "settings/AppSettings.h"
#include "settings/TSettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Settings and window-state store owned by a window.
//
// Placement: the store watches its window. Each time the window is shown (before the window's
// own show handling) it applies the stored placement (RestorePos); when the store goes away
// with its window it saves the placement (SavePos), but only if a restore happened during the
// run. Placement is kept under the window's object name: maximized (0 normal, 1 minimised,
// 2 maximised), Width, Height, Top, Left. Top and Left are the position of the window's
// frame; Width and Height are the window's own size, which for our self-framed windows is the
// whole window. With UseRegistry false the placement goes to an INI file instead (Top, Left,
// Width, Height in a section named after the window, no maximized).
//
// Settings: ReadRegINI and SaveRegINI read and write typed values at the top of the
// application key, whatever UseRegistry says. Nothing here ever reports a storage error:
// reads fall back to their defaults and writes answer false.
//
// See TSettingsStore for where the values live.
class TVqFormSR : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString IniFileName READ IniFileName WRITE SetIniFileName)
    Q_PROPERTY(TApplicationIniName TypeIniName READ TypeIniName WRITE SetTypeIniName)
    Q_PROPERTY(bool UseRegistry READ UseRegistry WRITE SetUseRegistry)
    Q_PROPERTY(bool RestoreOnlyPosition READ RestoreOnlyPosition WRITE SetRestoreOnlyPosition)
    Q_PROPERTY(bool StartWithWindows READ StartWithWindows WRITE SetStartWithWindows)

public:
    enum TApplicationIniName { asAppIniName, asCustom };
    Q_ENUM(TApplicationIniName)

    // Stands for the executable's path with the extension ".ini".
    static constexpr char kIniFilePlaceholder[] = "[ApplicationExeName.ini]";

    // The store becomes a child of owner (a top-level window) and starts watching it.
    // appBaseName names the application key; normally the executable's base name.
    explicit TVqFormSR(QWidget* owner, const QString& appBaseName = ApplicationBaseName());
    ~TVqFormSR() override;

    QString IniFileName() const { return FIniFileName; }
    // Anything but the placeholder switches to asCustom and is used as given; the placeholder
    // with asAppIniName gives the executable's path with the extension ".ini".
    void SetIniFileName(const QString& value);
    TApplicationIniName TypeIniName() const { return FTypeIniName; }
    // asAppIniName also puts IniFileName back to the placeholder.
    void SetTypeIniName(TApplicationIniName value);
    bool UseRegistry() const { return FUseRegistry; }
    void SetUseRegistry(bool value) { FUseRegistry = value; }
    bool RestoreOnlyPosition() const { return FRestoreOnlyPosition; }
    void SetRestoreOnlyPosition(bool value) { FRestoreOnlyPosition = value; }
    // Whether the program is listed to start at log-on (asked each time). Windows only: false
    // elsewhere and while a store folder is set, and setting it then has no effect.
    bool StartWithWindows() const;
    void SetStartWithWindows(bool value);

    void SavePos();
    void RestorePos();
    // Centres the window on the primary screen and allows SavePos.
    void ResetPos();

    // Whether the user's access token holds the built-in Administrators group (Windows only).
    static bool IsWindowsAdmin();

    // Settings at the top of the application key; an empty key reads the default and
    // writes nothing (false).
    bool ReadRegINI(const QString& key, bool defaultValue) const;
    QString ReadRegINI(const QString& key, const QString& defaultValue) const;
    QString ReadRegINI(const QString& key, const char* defaultValue) const;
    qint32 ReadRegINI(const QString& key, qint32 defaultValue) const;
    bool SaveRegINI(const QString& key, bool value) const;
    bool SaveRegINI(const QString& key, const QString& value) const;
    bool SaveRegINI(const QString& key, const char* value) const;
    bool SaveRegINI(const QString& key, qint32 value) const;

    // The application settings of AppSettings.h, with their kinds and defaults.
    bool ReadRegINI(const TBoolSetting& setting) const;
    QString ReadRegINI(const TTextSetting& setting) const;
    qint32 ReadRegINI(const TIntSetting& setting) const;
    bool SaveRegINI(const TBoolSetting& setting, bool value) const;
    bool SaveRegINI(const TTextSetting& setting, const QString& value) const;
    bool SaveRegINI(const TIntSetting& setting, qint32 value) const;

    // The placement group of the window under the application key: the window's object name
    // (its class name when it has none), with asCustom followed by "_" and IniFileName.
    QString PlacementKey() const;
    const TSettingsStore& Store() const { return FStore; }

    // Test hook: every store of the process keeps its values in typed files in this folder
    // (on Windows too) and leaves the log-on list alone; empty goes back to the normal place.
    static void SetStoreFolder(const QString& folder) { TSettingsStore::SetStoreFolder(folder); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString WindowName() const;
    QString ExecutableIniPath() const;

    QString FIniFileName;
    TApplicationIniName FTypeIniName = asAppIniName;
    QPointer<QWidget> FMasterForm;
    bool FUseRegistry = true;
    QString FAppRegKey;
    mutable bool FStartWithWindows = false;
    TSettingsStore FStore;
    bool bWasReadPos = false;
    bool FRestoreOnlyPosition = false;
    bool bPosCanSave = false;
};
