// The publishing step of an update: makes the release's key pair once, and signs each
// control file "ZELMORA.INF" before it is published.
//
//   zelmora-sign-update keygen SECRET_KEY_FILE     writes the secret key (hex), prints the
//                                                  public key to build the program with
//   zelmora-sign-update sign SECRET_KEY_FILE FILE [VALID_DAYS]
//                                                  dates FILE (Issued: now, ValidDays: 30
//                                                  unless given) and replaces its signature
//
// A signed file is refused once its validity has passed: publish it signed anew before then.
// The secret key file never goes into the repository or onto the update server.
#include "TUpdateInfo.h"
#include "UpdateSignature.h"
#include "project/FileIo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextStream>

namespace {

int Usage()
{
    QTextStream(stderr) << "Usage: zelmora-sign-update keygen SECRET_KEY_FILE\n"
                           "       zelmora-sign-update sign SECRET_KEY_FILE ZELMORA.INF "
                           "[VALID_DAYS]\n";
    return 2;
}

int Fail(const QString& text)
{
    QTextStream(stderr) << text << '\n';
    return 2;
}

int KeyGen(const QString& secretPath)
{
    if (QFile::exists(secretPath))
        return Fail(QStringLiteral("\"%1\" exists; a key is never overwritten.").arg(secretPath));
    QByteArray publicKey;
    QByteArray secretKey;
    if (!MakeUpdateSigningKeys(&publicKey, &secretKey))
        return Fail(QStringLiteral("Cannot start libsodium."));
    QFile file(secretPath);
    // Readable by the owner only, from the moment it exists.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(secretKey.toHex() + '\n') != secretKey.size() * 2 + 1 || !file.flush())
        return Fail(QStringLiteral("Cannot write \"%1\": %2").arg(secretPath, file.errorString()));
    QTextStream(stdout) << "-DZELMORA_UPDATE_PUBLIC_KEY=" << publicKey.toHex() << '\n';
    return 0;
}

constexpr int kDefaultValidDays = 30;

int Sign(const QString& secretPath, const QString& controlPath, int validDays)
{
    QByteArray secretHex;
    QByteArray control;
    QString error;
    if (!ReadWholeFile(secretPath, &secretHex, &error)
        || !ReadWholeFile(controlPath, &control, &error))
        return Fail(error);
    const QByteArray dated = StampControlFile(control, QDateTime::currentDateTimeUtc(), validDays);
    if (dated.isEmpty())
        return Fail(QStringLiteral("\"%1\" has no [Update] section.").arg(controlPath));
    const QByteArray signedFile = SignControlFile(dated, QByteArray::fromHex(secretHex.trimmed()));
    if (signedFile.isEmpty())
        return Fail(QStringLiteral("\"%1\" holds no secret key.").arg(secretPath));
    if (!WriteFileAtomically(controlPath, signedFile, &error))
        return Fail(error);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.at(0) == QLatin1String("keygen"))
        return KeyGen(args.at(1));
    if ((args.size() == 3 || args.size() == 4) && args.at(0) == QLatin1String("sign")) {
        int validDays = kDefaultValidDays;
        if (args.size() == 4) {
            bool ok = false;
            validDays = args.at(3).toInt(&ok);
            if (!ok || validDays < 1 || validDays > kMaxControlFileValidDays)
                return Fail(QStringLiteral("VALID_DAYS must be a number of days from 1 to %1.")
                                .arg(kMaxControlFileValidDays));
        }
        return Sign(args.at(1), args.at(2), validDays);
    }
    return Usage();
}
