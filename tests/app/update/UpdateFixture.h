#pragma once

#include "TUpdateInfo.h"
#include "UpdateSignature.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QString>
#include <QTcpServer>
#include <QUrl>

// The tests' own signing key pair, made once per test run; never stored anywhere.
struct TTestSigningKeys
{
    QByteArray publicKey;
    QByteArray secretKey;
};

inline const TTestSigningKeys& TestSigningKeys()
{
    static const TTestSigningKeys keys = [] {
        TTestSigningKeys made;
        MakeUpdateSigningKeys(&made.publicKey, &made.secretKey);
        return made;
    }();
    return keys;
}

// A control file text dated and signed as the publishing step does it, with the tests' key:
// issued now (or daysAgo days before), valid for validDays.
inline QByteArray Signed(const QByteArray& text, int daysAgo = 0, int validDays = 30)
{
    const QByteArray dated
        = StampControlFile(text, QDateTime::currentDateTimeUtc().addDays(-daysAgo), validDays);
    return SignControlFile(dated.isEmpty() ? text : dated, TestSigningKeys().secretKey);
}

// The unsigned lines of a control file as the update location publishes it.
inline QByteArray UnsignedControlFileText(
    const QString& version, const QString& package, const QByteArray& packageBytes)
{
    return "[Update]\r\nVersion=" + version.toUtf8() + "\r\nPackage=" + package.toUtf8()
        + "\r\nSize=" + QByteArray::number(packageBytes.size()) + "\r\nSHA256="
        + QCryptographicHash::hash(packageBytes, QCryptographicHash::Sha256).toHex() + "\r\n";
}

// The same, signed.
inline QByteArray ControlFileText(
    const QString& version, const QString& package, const QByteArray& packageBytes)
{
    return Signed(UnsignedControlFileText(version, package, packageBytes));
}

// Some bytes that stand for a package (not a program: the tests never run it).
inline QByteArray PackageBytes(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 7 + i / 251) & 0xff));
    return bytes;
}

// Every file in a folder, hidden and temporary ones included.
inline QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A loopback address where nothing listens.
inline QUrl UnusedLoopbackUrl(const QString& path)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
}
