/*
 * Checks and makes Ed25519 signatures of the update control file through libsodium. Verifying and
 * signing both split the bytes with LastLineStart. The last line, not counting a trailing line
 * end, is the signature line, and every byte before it is the message, so SignControlFile signs
 * exactly what VerifyControlFileSignature checks. Each public function first asks SodiumReady and
 * refuses a key of the wrong size before calling libsodium.
 */
#include "UpdateSignature.h"

#include <sodium.h>

namespace {

const QByteArray kSignaturePrefix = QByteArrayLiteral("Signature=");

bool SodiumReady()
{
    // A function-local static is initialised once; sodium_init gives 0, or 1 when libsodium is
    // already initialised, on success and -1 on failure, so >= 0 covers both successes.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = QStringLiteral("Bad update control file: ") + text;
    return false;
}

// Where the last line starts, a trailing line end not counted as a line.
qsizetype LastLineStart(const QByteArray& bytes)
{
    qsizetype end = bytes.size();
    if (end > 0 && bytes.at(end - 1) == '\n')
        --end;
    if (end > 0 && bytes.at(end - 1) == '\r')
        --end;
    // One LF and then one CR are stepped over first. Example: for "ab", LF, "Sig", CR, LF (8
    // bytes) end drops to 6 and the last LF at or before index 5 is at 2, so the line starts at 3;
    // with no LF at all lastIndexOf gives -1 and the start is 0.
    return end > 0 ? bytes.lastIndexOf('\n', end - 1) + 1 : 0;
}

} // namespace

QByteArray BuiltInUpdateSigningKey()
{
#ifdef ZELMORA_UPDATE_PUBLIC_KEY
    const QByteArray key = QByteArray::fromHex(ZELMORA_UPDATE_PUBLIC_KEY);
    if (key.size() == crypto_sign_PUBLICKEYBYTES)
        return key;
#endif
    return QByteArray();
}

bool VerifyControlFileSignature(
    const QByteArray& bytes, const QByteArray& publicKey, QByteArray* signedBytes, QString* error)
{
    if (!SodiumReady())
        return Fail(error, QStringLiteral("the signature cannot be checked"));
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return Fail(error, QStringLiteral("this program has no key to check its signature"));
    const qsizetype start = LastLineStart(bytes);
    const QByteArray line = bytes.mid(start).trimmed();
    if (!line.startsWith(kSignaturePrefix))
        return Fail(error, QStringLiteral("it is not signed"));
    // With AbortOnBase64DecodingErrors a character outside base64 makes the result false instead
    // of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(
        line.mid(kSignaturePrefix.size()), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != crypto_sign_BYTES)
        return Fail(error, QStringLiteral("the signature is not 64 bytes of base64"));
    // The message keeps the line end that closes the line above the signature, just as
    // SignControlFile signed it.
    const QByteArray message = bytes.left(start);
    if (crypto_sign_verify_detached(
            reinterpret_cast<const unsigned char*>(decoded.decoded.constData()),
            reinterpret_cast<const unsigned char*>(message.constData()), quint64(message.size()),
            reinterpret_cast<const unsigned char*>(publicKey.constData()))
        != 0)
        return Fail(error, QStringLiteral("the signature does not match"));
    if (signedBytes)
        *signedBytes = message;
    return true;
}

QByteArray SignControlFile(const QByteArray& bytes, const QByteArray& secretKey)
{
    if (!SodiumReady() || secretKey.size() != crypto_sign_SECRETKEYBYTES)
        return QByteArray();
    QByteArray message = bytes;
    const qsizetype start = LastLineStart(message);
    if (message.mid(start).trimmed().startsWith(kSignaturePrefix))
        message.truncate(start);
    // The signature must start a line of its own: a message not ending in LF gets CR LF, so
    // LastLineStart later splits exactly here; an empty message stays empty and the whole result
    // is the signature line.
    if (!message.isEmpty() && !message.endsWith('\n'))
        message += "\r\n";
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
        reinterpret_cast<const unsigned char*>(message.constData()), quint64(message.size()),
        reinterpret_cast<const unsigned char*>(secretKey.constData()));
    // 64 bytes give 88 base64 characters; the closing CR LF is the line end LastLineStart steps
    // over when verifying.
    return message + kSignaturePrefix + signature.toBase64() + "\r\n";
}

bool MakeUpdateSigningKeys(QByteArray* publicKey, QByteArray* secretKey)
{
    if (!SodiumReady())
        return false;
    publicKey->resize(crypto_sign_PUBLICKEYBYTES);
    secretKey->resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey->data()),
        reinterpret_cast<unsigned char*>(secretKey->data()));
    return true;
}
