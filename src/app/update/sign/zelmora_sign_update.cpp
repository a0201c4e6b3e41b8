// The publishing step of an update: makes the release's key pair once, and signs each
// control file "ZELMORA.INF" before it is published.
//
//   zelmora-sign-update keygen SECRET_KEY_FILE     writes the secret key (hex), prints the
//                                                  public key to build the program with
//   zelmora-sign-update sign SECRET_KEY_FILE FILE  replaces FILE's signature line
//
// The secret key file never goes into the repository or onto the update server.
#include "UpdateSignature.h"
#include "project/FileIo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

int Usage()
{
    QTextStream(stderr) << "Usage: zelmora-sign-update keygen SECRET_KEY_FILE\n"
                           "       zelmora-sign-update sign SECRET_KEY_FILE ZELMORA.INF\n";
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

int Sign(const QString& secretPath, const QString& controlPath)
{
    QByteArray secretHex;
    QByteArray control;
    QString error;
    if (!ReadWholeFile(secretPath, &secretHex, &error)
        || !ReadWholeFile(controlPath, &control, &error))
        return Fail(error);
    const QByteArray signedFile
        = SignControlFile(control, QByteArray::fromHex(secretHex.trimmed()));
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
    if (args.size() == 3 && args.at(0) == QLatin1String("sign"))
        return Sign(args.at(1), args.at(2));
    return Usage();
}
