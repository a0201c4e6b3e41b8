/*
 * Carries out file operations inside one opened folder: entry kinds, listing, reading, creating
 * folders, and replacing a file by writing a temporary beside it and renaming it over the target.
 * On POSIX the handle holds a directory descriptor that copies share through a shared_ptr, and
 * every name is resolved relative to that descriptor without following a final link. On Windows
 * the same calls work on paths built from FPath, through Qt and Win32. The expected order is Open,
 * a check of IsOpen, then WriteTemporary, Rename onto the final name and Sync. Temporary names
 * carry a marker so that IsTemporaryName can recognise leftovers.
 */
#include "TFolderHandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include "FileIo.h"

#include <QDirIterator>

#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// IsTemporaryName looks for this mark at a fixed place from the end, so its length and the six
// random letters after it must stay as they are.
const QString kTemporaryMark = QStringLiteral(".zelmora-");

// A hidden name beside base that no other program uses: "." + base + ".zelmora-" + 6 letters.
QString TemporaryNameFor(const QString& base)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = u'.' + base + kTemporaryMark;
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

bool TFolderHandle::IsTemporaryName(const QString& name)
{
    // The mark is searched for just before the last six characters. In ".main.c.zelmora-aB3xQ9"
    // the size is 22 and mid(7, 9) gives ".zelmora-". The size must be at least 16, so even an
    // empty base matches. The last six characters themselves are not checked.
    return name.startsWith(u'.') && name.size() > kTemporaryMark.size() + 6
        && name.mid(name.size() - 6 - kTemporaryMark.size(), kTemporaryMark.size())
        == kTemporaryMark;
}

#ifndef Q_OS_WIN

// Owns the descriptor. It is closed once the last handle copy sharing this state goes away.
struct TFolderHandle::TState
{
    int fd = -1;
    ~TState()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray Encoded(const QString& name)
{
    return QFile::encodeName(name);
}

// Writes all of bytes, going on after a short write; false with errno set on the first failure.
bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes is turned into EIO so that the loop cannot spin forever without
        // progress.
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

TFolderHandle TFolderHandle::Open(const QString& path, QString* error)
{
    TFolderHandle handle;
    // FPath always ends with a slash, even when opening fails.
    handle.FPath = path.endsWith(u'/') ? path : path + u'/';
    // O_DIRECTORY makes a non-folder fail here. Unlike OpenFolder there is no O_NOFOLLOW, so a
    // link given as the destination itself is followed.
    const int fd = ::open(Encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("Cannot open the folder \"%1\": %2")
                         .arg(Native(path), SystemReason(errno));
        // This handle has no state, so IsOpen is false for it.
        return handle;
    }
    handle.FState = std::make_shared<TState>();
    handle.FState->fd = fd;
    return handle;
}

bool TFolderHandle::IsOpen() const
{
    return FState && FState->fd >= 0;
}

// The handle must be open, since FState is used without a check. Because links are not followed, a
// link is reported as Link. Only ENOENT means Missing, and any other failure, such as a permission
// error, gives Other.
TFolderHandle::TEntry TFolderHandle::Entry(const QString& name) const
{
    struct stat st;
    if (::fstatat(FState->fd, Encoded(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? TEntry::Missing : TEntry::Other;
    if (S_ISLNK(st.st_mode))
        return TEntry::Link;
    if (S_ISDIR(st.st_mode))
        return TEntry::Folder;
    if (S_ISREG(st.st_mode))
        return TEntry::File;
    return TEntry::Other;
}

bool TFolderHandle::IsWritable(const QString& name) const
{
    // AT_EACCESS checks with the effective user and group. The flags do not stop a final link from
    // being followed.
    return ::faccessat(FState->fd, Encoded(name).constData(), W_OK, AT_EACCESS) == 0;
}

QStringList TFolderHandle::EntryNames() const
{
    QStringList names;
    // A second descriptor: reading entries moves its position, and closedir closes it.
    const int fd = ::openat(FState->fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    // readdir gives no particular order, so the names come back unsorted.
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names << name;
    }
    ::closedir(dir);
    return names;
}

TFolderHandle TFolderHandle::OpenFolder(const QString& name, QString* error) const
{
    TFolderHandle handle;
    // The path is set even when opening fails, so an error message can still name it.
    handle.FPath = PathOf(name) + u'/';
    const int fd = ::openat(
        FState->fd, Encoded(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = SystemReason(errno);
        return handle;
    }
    handle.FState = std::make_shared<TState>();
    handle.FState->fd = fd;
    return handle;
}

bool TFolderHandle::MakeFolder(const QString& name, QString* error) const
{
    // The mode 0777 is reduced by the process umask.
    if (::mkdirat(FState->fd, Encoded(name).constData(), 0777) == 0)
        return true;
    if (error)
        *error = SystemReason(errno);
    return false;
}

bool TFolderHandle::MakeTemporaryFolder(const QString& base, QString* name, QString* error) const
{
    // Only EEXIST leads to another random name, for up to 100 tries. Any other error ends the
    // loop, and its errno becomes the reason given.
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = TemporaryNameFor(base);
        if (::mkdirat(FState->fd, Encoded(*name).constData(), 0777) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    if (error)
        *error = SystemReason(errno);
    return false;
}

bool TFolderHandle::Read(const QString& name, QByteArray* bytes, QString* error) const
{
    // Without blocking: a pipe swapped in after the check must not stop the run.
    const int fd = ::openat(
        FState->fd, Encoded(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = SystemReason(errno);
        return false;
    }
    struct stat st;
    // fstat inspects what was actually opened, not the name, so a swap after Entry is still caught
    // here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("it is not a regular file");
        return false;
    }
    bytes->clear();
    // The reserve is only a hint. Reading goes on until end of file, so a file that grows
    // meanwhile is read whole.
    bytes->reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // errno is saved before close, which could overwrite it.
            const int reason = errno;
            ::close(fd);
            if (error)
                *error = SystemReason(reason);
            return false;
        }
        if (n == 0)
            break;
        bytes->append(buffer, n);
    }
    ::close(fd);
    return true;
}

bool TFolderHandle::WriteTemporary(
    const QString& name, const QByteArray& bytes, QString* temporaryName, QString* error) const
{
    int fd = -1;
    // O_EXCL guarantees a new file of its own. The loop stops once a descriptor is obtained, or
    // after a failure other than EEXIST.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        *temporaryName = TemporaryNameFor(name);
        fd = ::openat(FState->fd, Encoded(*temporaryName).constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        if (error)
            *error = SystemReason(errno);
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    struct stat old;
    // The result of fchmod is not checked. Without a regular old file, the temporary keeps 0666
    // reduced by the umask.
    if (::fstatat(FState->fd, Encoded(name).constData(), &old, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    // The data must be on the disk before the rename makes it the file: a power cut after the
    // rename would otherwise leave an empty or short file in the old one's place.
    bool ok = WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
    // The first failure's errno is captured before close, which could change it.
    int reason = ok ? 0 : errno;
    // A failing close only counts when everything before it succeeded, so the earlier reason is
    // kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (ok)
        return true;
    ::unlinkat(FState->fd, Encoded(*temporaryName).constData(), 0);
    if (error)
        *error = SystemReason(reason);
    return false;
}

bool TFolderHandle::Rename(const QString& from, const QString& to, QString* error) const
{
    // Both names are relative to the same descriptor, so the file stays in this folder, and an
    // existing target is replaced in one step.
    if (::renameat(FState->fd, Encoded(from).constData(), FState->fd, Encoded(to).constData()) == 0)
        return true;
    if (error)
        *error = SystemReason(errno);
    return false;
}

bool TFolderHandle::Remove(const QString& name, bool folder) const
{
    // Only success or failure is returned, with no reason.
    return ::unlinkat(FState->fd, Encoded(name).constData(), folder ? AT_REMOVEDIR : 0) == 0;
}

bool TFolderHandle::Sync(QString* error) const
{
    // fsync on the folder's descriptor makes the renames done in it durable, so it belongs after
    // the last Rename.
    if (::fsync(FState->fd) == 0)
        return true;
    if (error)
        *error = SystemReason(errno);
    return false;
}

#else // Q_OS_WIN: the same operations on paths, through Qt and the Win32 file calls.

// No descriptor is kept on Windows: a handle is open just when it carries this empty state.
struct TFolderHandle::TState
{
};

namespace {

std::wstring WidePath(const QString& path)
{
    return Native(path).toStdWString();
}

QString LastWindowsReason()
{
    return qt_error_string(int(::GetLastError()));
}

} // namespace

TFolderHandle TFolderHandle::Open(const QString& path, QString* error)
{
    TFolderHandle handle;
    // A trailing backslash also counts as a separator here.
    handle.FPath = path.endsWith(u'/') || path.endsWith(u'\\') ? path : path + u'/';
    // QFileInfo follows links, so a link to a folder passes this check.
    if (!QFileInfo(path).isDir()) {
        if (error)
            *error = QStringLiteral("Cannot open the folder \"%1\": it is not a folder")
                         .arg(Native(path));
        return handle;
    }
    handle.FState = std::make_shared<TState>();
    return handle;
}

bool TFolderHandle::IsOpen() const
{
    return bool(FState);
}

TFolderHandle::TEntry TFolderHandle::Entry(const QString& name) const
{
    const QFileInfo info(PathOf(name));
    // Links and junctions are tested first, because isDir and isFile would report what they point
    // to.
    if (info.isSymLink() || info.isJunction())
        return TEntry::Link;
    if (info.isDir())
        return TEntry::Folder;
    if (info.isFile())
        return TEntry::File;
    return info.exists() ? TEntry::Other : TEntry::Missing;
}

bool TFolderHandle::IsWritable(const QString& name) const
{
    return QFileInfo(PathOf(name)).isWritable();
}

QStringList TFolderHandle::EntryNames() const
{
    // Hidden and system entries are included, so leftover temporaries, which start with a dot, are
    // listed too.
    return QDir(FPath).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TFolderHandle TFolderHandle::OpenFolder(const QString& name, QString* error) const
{
    TFolderHandle handle;
    handle.FPath = PathOf(name) + u'/';
    // Going through Entry means a link or junction is refused instead of entered.
    if (Entry(name) != TEntry::Folder) {
        if (error)
            *error = QStringLiteral("it is not a folder");
        return handle;
    }
    handle.FState = std::make_shared<TState>();
    return handle;
}

bool TFolderHandle::MakeFolder(const QString& name, QString* error) const
{
    if (QDir(FPath).mkdir(name))
        return true;
    if (error)
        *error = QStringLiteral("the folder cannot be created");
    return false;
}

bool TFolderHandle::MakeTemporaryFolder(const QString& base, QString* name, QString* error) const
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = TemporaryNameFor(base);
        // The name is checked for Missing before mkdir, because mkdir gives no reason when it
        // fails. Any failure just moves on to a new name.
        if (Entry(*name) == TEntry::Missing && QDir(FPath).mkdir(*name))
            return true;
    }
    if (error)
        *error = QStringLiteral("the folder cannot be created");
    return false;
}

bool TFolderHandle::Read(const QString& name, QByteArray* bytes, QString* error) const
{
    if (Entry(name) != TEntry::File) {
        if (error)
            *error = QStringLiteral("it is not a regular file");
        return false;
    }
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool TFolderHandle::WriteTemporary(
    const QString& name, const QByteArray& bytes, QString* temporaryName, QString* error) const
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporaryName = TemporaryNameFor(name);
        QFile file(PathOf(*temporaryName));
        // NewOnly refuses an existing name, which leads to a new name. Any other open failure ends
        // the call.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (file.exists())
                continue;
            if (error)
                *error = file.errorString();
            return false;
        }
        // Unbuffered lets the written bytes reach the system handle before FlushFileBuffers pushes
        // them to disk. Unlike the POSIX path, the old file's permissions are not copied here.
        const bool ok = WriteWholly(file, bytes)
            && ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle())));
        // The reason is read before close, which could reset the file's error state.
        const QString reason = ok ? QString() : file.errorString();
        file.close();
        if (ok)
            return true;
        // The partial temporary is removed so that no leftover stays behind.
        file.remove();
        if (error)
            *error = reason.isEmpty() ? LastWindowsReason() : reason;
        return false;
    }
    if (error)
        *error = QStringLiteral("no free temporary name");
    return false;
}

bool TFolderHandle::Rename(const QString& from, const QString& to, QString* error) const
{
    // Only files get MOVEFILE_REPLACE_EXISTING. A folder is never moved over an existing target,
    // so renaming one onto a taken name fails.
    const DWORD flags = Entry(from) == TEntry::Folder
        ? DWORD(MOVEFILE_WRITE_THROUGH)
        : DWORD(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (::MoveFileExW(WidePath(PathOf(from)).c_str(), WidePath(PathOf(to)).c_str(), flags))
        return true;
    if (error)
        *error = LastWindowsReason();
    return false;
}

bool TFolderHandle::Remove(const QString& name, bool folder) const
{
    // Only success or failure is returned, with no reason.
    return folder ? QDir(FPath).rmdir(name) : QFile::remove(PathOf(name));
}

bool TFolderHandle::Sync(QString*) const
{
    // Renames were written through (MOVEFILE_WRITE_THROUGH).
    return true;
}

#endif
