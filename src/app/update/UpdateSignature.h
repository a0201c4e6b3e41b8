#pragma once

#include <QByteArray>
#include <QString>

// The control file is signed with Ed25519. Its last line is "Signature=" followed by the
// base64 text of the 64-byte detached signature of every byte before that line, exactly as
// published (line ends included):
//
//   [Update]
//   Version=3.0.0.5
//   ...
//   Signature=<88 base64 characters>
//
// Only a file whose signature matches the public key built into the program is read; whoever
// controls the update location cannot publish a package without the release's secret key.

// 32 bytes: the public key the program was built with (ZELMORA_UPDATE_PUBLIC_KEY, hex).
// Empty when the build has none; then no control file is ever accepted.
QByteArray BuiltInUpdateSigningKey();

// Checks the signature line of bytes against publicKey (32 bytes). On success signedBytes
// holds the signed part (the file without its signature line).
bool VerifyControlFileSignature(
    const QByteArray& bytes, const QByteArray& publicKey, QByteArray* signedBytes, QString* error);

// The publishing step: bytes without any old signature line, followed by a new one made with
// secretKey (64 bytes, libsodium's Ed25519 secret key). Empty on a bad key.
QByteArray SignControlFile(const QByteArray& bytes, const QByteArray& secretKey);

// A new key pair (public 32 bytes, secret 64 bytes); false when libsodium cannot start.
bool MakeUpdateSigningKeys(QByteArray* publicKey, QByteArray* secretKey);
