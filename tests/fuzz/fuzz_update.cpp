// The update control file: any bytes go through the signature check and the parser without
// harm; no bytes pass a key they were not signed with; what the publishing step signs passes
// and reads back as signed.
#include "TUpdateInfo.h"
#include "UpdateSignature.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct TKeys
{
    QByteArray publicKey;
    QByteArray secretKey;
};

const TKeys& Keys()
{
    static const TKeys keys = [] {
        TKeys made;
        if (!MakeUpdateSigningKeys(&made.publicKey, &made.secretKey))
            std::abort();
        return made;
    }();
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QUrl base(QStringLiteral("https://update.zelmora.example/zelmora/ZELMORA.INF"));

    TUpdateInfo info;
    QString error;
    if (ParseControlFile(bytes, base, &info, &error)) {
        if (info.packageSize <= 0 || info.packageSha256.size() != 32)
            std::abort();
        const QString name = PackageFileName(info.packageUrl);
        if (name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
            std::abort();
        // A file is current only with both dates, and never past its validity.
        const bool dated = info.issued.isValid() && info.validDays > 0;
        if (CheckControlFileCurrent(info, info.issued, &error) != dated)
            std::abort();
        if (dated && CheckControlFileCurrent(info, info.issued.addDays(info.validDays + 1), &error))
            std::abort();
    }
    // Dating keeps every line but the old dates, and a dated file still reads.
    const QByteArray dated = StampControlFile(
        bytes, QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC), kMaxControlFileValidDays);
    if (!dated.isEmpty() && ParseControlFile(bytes, base, &info, &error)
        && !ParseControlFile(dated, base, &info, &error))
        std::abort();
    if (VerifyControlFileSignature(bytes, Keys().publicKey, nullptr, &error))
        std::abort(); // a forged signature

    const QByteArray signedFile = SignControlFile(bytes, Keys().secretKey);
    QByteArray signedPart;
    if (!VerifyControlFileSignature(signedFile, Keys().publicKey, &signedPart, &error))
        std::abort();
    if (!signedFile.startsWith(signedPart))
        std::abort();
    return 0;
}
