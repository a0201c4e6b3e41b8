#include "settings/TVqFormSR.h"

#include "menu/VqTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <climits>
#include <memory>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>
#endif

namespace {

const QString kMaximized = QStringLiteral("maximized");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");

QRect PrimaryScreenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// The usable part of the screen that holds point, or of the primary screen.
QRect AvailableScreenGeometry(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The top left corner that puts a window of size at left, top wholly on the screen nearest its
// place (its top left corner first when it is larger than the screen). Stored values can be
// anything, so the sums are 64-bit.
QPoint KeptOnScreen(qint64 left, qint64 top, const QSize& size)
{
    const qint64 centreX = qBound(qint64(INT_MIN), left + size.width() / 2, qint64(INT_MAX));
    const qint64 centreY = qBound(qint64(INT_MIN), top + size.height() / 2, qint64(INT_MAX));
    const QRect screen = AvailableScreenGeometry(QPoint(int(centreX), int(centreY)));
    if (screen.isEmpty())
        return QPoint(int(left), int(top));
    const qint64 x = qMax<qint64>(
        screen.left(), qMin<qint64>(left, qint64(screen.left()) + screen.width() - size.width()));
    const qint64 y = qMax<qint64>(
        screen.top(), qMin<qint64>(top, qint64(screen.top()) + screen.height() - size.height()));
    return QPoint(int(x), int(y));
}

// 0 normal, 1 minimised, 2 maximised (full screen counts as maximised).
qint32 WindowStateNumber(Qt::WindowStates state)
{
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

qint32 IniInteger(const QSettings& ini, const QString& key, qint32 defaultValue)
{
    qint32 number = 0;
    return TextToInteger(ini.value(key).toString(), &number) ? number : defaultValue;
}

#ifdef Q_OS_WIN
const QString kRunKey
    = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// The executable's file name cut before its first ".exe".
QString RunValueName()
{
    const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const qsizetype exe = fileName.indexOf(QStringLiteral(".exe"));
    return exe < 0 ? fileName : fileName.left(exe);
}
#endif

} // namespace

TVqFormSR::TVqFormSR(QWidget* owner, const QString& appBaseName)
    : QObject(owner)
    , FMasterForm(owner)
    , FStore(appBaseName)
{
    SetIniFileName(QString::fromLatin1(kIniFilePlaceholder));
    FAppRegKey = PlacementKey();
    if (owner)
        owner->installEventFilter(this);
}

TVqFormSR::~TVqFormSR()
{
    // With the store a child of its window this runs while the window is being destroyed,
    // after the window's own destructor and before its native window goes away.
    if (FMasterForm) {
        FMasterForm->removeEventFilter(this);
        if (bPosCanSave)
            SavePos();
    }
}

bool TVqFormSR::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window's own show, not the window system mapping it again after minimising.
    if (watched == FMasterForm && event->type() == QEvent::Show && !event->spontaneous()
        && FMasterForm->isWindow())
        RestorePos();
    return QObject::eventFilter(watched, event);
}

void TVqFormSR::SetIniFileName(const QString& value)
{
    if (TrimSpaces(value) != QLatin1String(kIniFilePlaceholder))
        FTypeIniName = asCustom;
    FIniFileName = FTypeIniName == asCustom ? value : ExecutableIniPath();
}

void TVqFormSR::SetTypeIniName(TApplicationIniName value)
{
    FTypeIniName = value;
    if (value == asAppIniName)
        SetIniFileName(QString::fromLatin1(kIniFilePlaceholder));
}

QString TVqFormSR::ExecutableIniPath() const
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    QString name = executable.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    name += QStringLiteral(".ini");
    const QString folder = TSettingsStore::StoreFolder();
    return QDir(folder.isEmpty() ? executable.path() : folder).filePath(name);
}

QString TVqFormSR::WindowName() const
{
    if (!FMasterForm)
        return QString();
    const QString name = FMasterForm->objectName();
    // A window without a name would put its placement among the settings.
    return name.isEmpty() ? QString::fromLatin1(FMasterForm->metaObject()->className()) : name;
}

QString TVqFormSR::PlacementKey() const
{
    const QString window = WindowName();
    return FTypeIniName == asCustom ? window + u'_' + FIniFileName : window;
}

void TVqFormSR::RestorePos()
{
    bPosCanSave = true;
    QWidget* window = FMasterForm;
    if (!window)
        return;

    std::unique_ptr<QSettings> ini;
    if (FUseRegistry) {
        FAppRegKey = PlacementKey();
    } else {
        ini = std::make_unique<QSettings>(FIniFileName, QSettings::IniFormat);
        ini->beginGroup(WindowName());
    }
    const auto read = [&](const QString& name, qint32 defaultValue) {
        return ini ? IniInteger(*ini, name, defaultValue)
                   : FStore.ReadInteger(FAppRegKey, name, defaultValue);
    };
    // A window closed maximised comes back maximised; its stored bounds are not applied.
    if (!ini && read(kMaximized, 0) == 2) {
        window->setWindowState(Qt::WindowMaximized);
        bWasReadPos = true;
        return;
    }

    // A stored placement is kept on a screen: a damaged or hostile file must not make the
    // window larger than the screen or put its title bar out of reach. A readable stored
    // value answers the same whatever the default.
    const auto stored = [&](const QString& name) { return read(name, 0) == read(name, 1); };
    const QRect primary = PrimaryScreenGeometry();
    if (!FRestoreOnlyPosition) {
        const QSize room
            = AvailableScreenGeometry(QPoint(read(kLeft, primary.x()), read(kTop, primary.y())))
                  .size();
        qint32 width = read(kWidth, window->width());
        qint32 height = read(kHeight, window->height());
        if (stored(kWidth))
            width = qMin(width, room.width());
        if (stored(kHeight))
            height = qMin(height, room.height());
        window->resize(width, height);
    }
    // The first run centres the window on the primary screen (integer division truncates
    // toward zero), even when it is larger than the screen.
    const qint32 top = read(kTop, primary.y() + (primary.height() - window->height()) / 2);
    const qint32 left = read(kLeft, primary.x() + (primary.width() - window->width()) / 2);
    if (stored(kTop) || stored(kLeft))
        window->move(KeptOnScreen(left, top, window->size()));
    else
        window->move(left, top);
    bWasReadPos = true;
}

void TVqFormSR::SavePos()
{
    QWidget* window = FMasterForm;
    if (!bWasReadPos || !window)
        return;
    const QPoint position = window->pos();
    if (FUseRegistry) {
        FAppRegKey = PlacementKey();
        FStore.WriteIntegers(FAppRegKey,
            { { kMaximized, WindowStateNumber(window->windowState()) }, { kWidth, window->width() },
                { kHeight, window->height() }, { kTop, position.y() }, { kLeft, position.x() } });
        return;
    }
    QSettings ini(FIniFileName, QSettings::IniFormat);
    ini.beginGroup(WindowName());
    ini.setValue(kTop, position.y());
    ini.setValue(kLeft, position.x());
    ini.setValue(kWidth, window->width());
    ini.setValue(kHeight, window->height());
    ini.endGroup();
    ini.sync();
}

void TVqFormSR::ResetPos()
{
    QWidget* window = FMasterForm;
    if (!window)
        return;
    const QRect screen = PrimaryScreenGeometry();
    window->move(screen.x() + screen.width() / 2 - window->width() / 2,
        screen.y() + screen.height() / 2 - window->height() / 2);
    bWasReadPos = true;
}

bool TVqFormSR::ReadRegINI(const QString& key, bool defaultValue) const
{
    return FStore.ReadBool(QString(), key, defaultValue);
}

QString TVqFormSR::ReadRegINI(const QString& key, const QString& defaultValue) const
{
    return FStore.ReadText(QString(), key, defaultValue);
}

QString TVqFormSR::ReadRegINI(const QString& key, const char* defaultValue) const
{
    return ReadRegINI(key, QString::fromUtf8(defaultValue));
}

qint32 TVqFormSR::ReadRegINI(const QString& key, qint32 defaultValue) const
{
    return FStore.ReadInteger(QString(), key, defaultValue);
}

bool TVqFormSR::SaveRegINI(const QString& key, bool value) const
{
    return FStore.WriteBool(QString(), key, value);
}

bool TVqFormSR::SaveRegINI(const QString& key, const QString& value) const
{
    return FStore.WriteText(QString(), key, value);
}

bool TVqFormSR::SaveRegINI(const QString& key, const char* value) const
{
    return SaveRegINI(key, QString::fromUtf8(value));
}

bool TVqFormSR::SaveRegINI(const QString& key, qint32 value) const
{
    return FStore.WriteInteger(QString(), key, value);
}

bool TVqFormSR::ReadRegINI(const TBoolSetting& setting) const
{
    return ReadRegINI(QString::fromLatin1(setting.Name), setting.Default);
}

QString TVqFormSR::ReadRegINI(const TTextSetting& setting) const
{
    return ReadRegINI(QString::fromLatin1(setting.Name), QString::fromLatin1(setting.Default));
}

qint32 TVqFormSR::ReadRegINI(const TIntSetting& setting) const
{
    return ReadRegINI(QString::fromLatin1(setting.Name), setting.Default);
}

bool TVqFormSR::SaveRegINI(const TBoolSetting& setting, bool value) const
{
    return SaveRegINI(QString::fromLatin1(setting.Name), value);
}

bool TVqFormSR::SaveRegINI(const TTextSetting& setting, const QString& value) const
{
    return SaveRegINI(QString::fromLatin1(setting.Name), value);
}

bool TVqFormSR::SaveRegINI(const TIntSetting& setting, qint32 value) const
{
    return SaveRegINI(QString::fromLatin1(setting.Name), value);
}

#ifdef Q_OS_WIN

bool TVqFormSR::StartWithWindows() const
{
    FStartWithWindows = false;
    if (!TSettingsStore::StoreFolder().isEmpty())
        return false;
    const QSettings run(kRunKey, QSettings::NativeFormat);
    FStartWithWindows = run.contains(RunValueName());
    return FStartWithWindows;
}

void TVqFormSR::SetStartWithWindows(bool value)
{
    if (!TSettingsStore::StoreFolder().isEmpty() || value == StartWithWindows())
        return;
    QSettings run(kRunKey, QSettings::NativeFormat);
    if (value) {
        // Quoted, so that a path with blanks cannot start another program first.
        const QString path = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
        run.setValue(RunValueName(), QString(u'"' + path + u'"'));
    } else {
        run.remove(RunValueName());
    }
    run.sync();
    FStartWithWindows = run.contains(RunValueName());
}

bool TVqFormSR::IsWindowsAdmin()
{
    HANDLE token = nullptr;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
        if (GetLastError() != ERROR_NO_TOKEN)
            return false;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
            return false;
    }
    bool admin = false;
    // The group list is as long as it needs to be, not a fixed buffer that a user with
    // many groups would overflow.
    DWORD size = 0;
    GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (size > 0 && GetTokenInformation(token, TokenGroups, buffer.data(), size, &size)
        && AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID,
            DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators)) {
        const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
        for (DWORD i = 0; i < groups->GroupCount && !admin; ++i)
            admin = EqualSid(groups->Groups[i].Sid, administrators) != FALSE;
        FreeSid(administrators);
    }
    CloseHandle(token);
    return admin;
}

#else

bool TVqFormSR::StartWithWindows() const
{
    FStartWithWindows = false;
    return false;
}

void TVqFormSR::SetStartWithWindows(bool) { }

bool TVqFormSR::IsWindowsAdmin()
{
    return false;
}

#endif
