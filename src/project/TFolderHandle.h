#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// A folder opened once. Every name is looked up in the open folder itself and never through a
// symbolic link, so a link swapped in after a check cannot lead a read or a write elsewhere:
// the folder is held open (POSIX) and each entry is opened relative to it without following
// links. Files are replaced by writing a complete temporary file beside them, syncing its data
// and renaming it over the old one; the old bytes stay until that rename.
class TFolderHandle
{
public:
    enum class TEntry {
        Missing, // no entry of that name
        File, // a regular file
        Folder,
        Link, // a symbolic link (dangling or not), never followed
        Other, // a named pipe, socket or device, or an entry that cannot be examined
    };

    TFolderHandle() = default;

    // Opens the folder at path; links in the path itself are followed (the folder chosen).
    static TFolderHandle Open(const QString& path, QString* error);

    bool IsOpen() const;
    // The folder's path as given, ending with '/': the start of every path shown to the user.
    const QString& Path() const { return FPath; }
    QString PathOf(const QString& name) const { return FPath + name; }

    TEntry Entry(const QString& name) const;
    // Whether an existing regular file may be replaced (it is not read-only for us).
    bool IsWritable(const QString& name) const;
    // The names in the folder, without "." and "..".
    QStringList EntryNames() const;

    // The subfolder name, opened without following a link at that name.
    TFolderHandle OpenFolder(const QString& name, QString* error) const;
    // Creates the subfolder name (one level); false when it could not be made.
    bool MakeFolder(const QString& name, QString* error) const;
    // Creates a new, empty subfolder with an unused name made from base; its name comes back.
    bool MakeTemporaryFolder(const QString& base, QString* name, QString* error) const;

    // The bytes of the regular file name; a link, pipe or device is refused unread.
    bool Read(const QString& name, QByteArray* bytes, QString* error) const;
    // Writes bytes to a new temporary file beside name, every write checked and the data synced
    // to the disk; its name comes back. The temporary file takes the permissions of an existing
    // file name. On failure nothing is left behind.
    bool WriteTemporary(
        const QString& name, const QByteArray& bytes, QString* temporaryName, QString* error) const;
    // Renames from to to within this folder, replacing a file to (never following a link there).
    bool Rename(const QString& from, const QString& to, QString* error) const;
    // Removes a file, or an empty folder when folder is set.
    bool Remove(const QString& name, bool folder = false) const;
    // Syncs the folder itself, so that renames and new names in it survive a power cut.
    bool Sync(QString* error) const;

    // Whether name is one of the temporary names this class makes (a hidden name with
    // ".zelmora-" and six letters at its end): what a killed run leaves behind.
    static bool IsTemporaryName(const QString& name);

private:
    struct TState;
    std::shared_ptr<TState> FState;
    QString FPath;
};
