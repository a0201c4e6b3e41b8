#pragma once

#include <QByteArray>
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
//
// Package is a URL, absolute or relative to the control file. Keys are case-insensitive,
// lines starting with ';' or '#' are comments, unknown keys and other sections are ignored.
struct TUpdateInfo
{
    QString versionText; // as published, e.g. "3.0.0.5"
    QList<quint32> version; // its numbers
    QUrl packageUrl; // resolved, and allowed by IsAllowedUpdateUrl
    qint64 packageSize = 0; // bytes, > 0
    QByteArray packageSha256; // 32 raw bytes
};

// Reads a control file fetched from controlFileUrl. Any missing, repeated or malformed
// value makes the whole file invalid: the error says which.
bool ParseControlFile(
    const QByteArray& bytes, const QUrl& controlFileUrl, TUpdateInfo* info, QString* error);

// The name the package is saved under: the last segment of its URL when that is a plain
// file name, otherwise a fixed name. Never contains a path separator or "..".
QString PackageFileName(const QUrl& packageUrl);
