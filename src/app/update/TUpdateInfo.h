#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

// What the control file "ZELMORA.INF" publishes. The file is a small INI text:
//
//   [Update]
//   Version=3.0.0.5
//   Package=zelmora-3.0.0.5-setup.run
//   Size=1843200
//   SHA256=<64 hex digits>
//   Issued=2026-12-14T09:30:00Z
//   ValidDays=30
//
// Package is a URL, absolute or relative to the control file. Keys are case-insensitive,
// lines starting with ';' or '#' are comments, unknown keys and other sections are ignored.
//
// Issued (UTC, ISO 8601) and ValidDays (1 to 366) date the signed content, so that an old
// signed file served again cannot hide a newer release: the program refuses a file without
// them or past Issued + ValidDays (CheckControlFileCurrent). Programs that predate the two keys
// skip them as unknown keys and read the file as before.
struct TUpdateInfo
{
    QString versionText; // as published, e.g. "3.0.0.5"
    QList<quint32> version; // its numbers
    QUrl packageUrl; // resolved, and allowed by IsAllowedUpdateUrl
    qint64 packageSize = 0; // bytes, > 0
    QByteArray packageSha256; // 32 raw bytes
    QDateTime issued; // UTC; invalid when the file has no Issued
    int validDays = 0; // 0 when the file has no ValidDays
};

// Reads a control file fetched from controlFileUrl. Any missing, repeated or malformed
// value makes the whole file invalid: the error says which.
bool ParseControlFile(
    const QByteArray& bytes, const QUrl& controlFileUrl, TUpdateInfo* info, QString* error);

// Whether a parsed control file is current at now: it carries Issued and ValidDays, and now is
// not past Issued + ValidDays. The error says which and when the file expired.
bool CheckControlFileCurrent(const TUpdateInfo& info, const QDateTime& now, QString* error);

// The publishing step's dating: the [Update] section of bytes with Issued and ValidDays
// (re)written right below its header line, any earlier ones dropped, everything else as it
// was. Empty when bytes has no [Update] section or validDays is outside 1 to 366.
QByteArray StampControlFile(const QByteArray& bytes, const QDateTime& issued, int validDays);

// The longest validity a control file may give.
constexpr int kMaxControlFileValidDays = 366;

// The name the package is saved under: the last segment of its URL when that is a plain
// file name, otherwise a fixed name. Never contains a path separator or "..".
QString PackageFileName(const QUrl& packageUrl);
