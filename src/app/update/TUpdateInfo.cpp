/*
 * Reads, checks and writes the dated control file, and picks the local name of its package.
 * ParseControlFile turns the bytes into a TUpdateInfo or fails on the first bad value;
 * CheckControlFileCurrent then refuses a parsed file that is undated or out of date;
 * StampControlFile writes the two dating keys that the other two read. Fail gives every error the
 * same prefix and returns false, so each check can end in one return.
 */
#include "TUpdateInfo.h"

#include "UpdateUrlPolicy.h"
#include "UpdateVersion.h"
#include "menu/VqTools.h"

#include <QMap>

namespace {

const QString kSection = QStringLiteral("update");

bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = QStringLiteral("Bad update control file: ") + text;
    return false;
}

bool IsHexText(const QString& text)
{
    for (QChar c : text) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex)
            return false;
    }
    return true;
}

} // namespace

bool ParseControlFile(
    const QByteArray& bytes, const QUrl& controlFileUrl, TUpdateInfo* info, QString* error)
{
    QMap<QString, QString> values; // lower-case key -> value, [Update] section only
    QString section;
    bool sectionSeen = false;
    // Line numbers in errors count every line of this list from 1, blank and comment lines
    // included.
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = TrimLowChars(lines.at(i));
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        // A line opening with '[' must also close with ']', whatever section it is in; lines
        // before the first header belong to no section and are skipped.
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                return Fail(error, QStringLiteral("line %1 is not a section header").arg(i + 1));
            section = TrimLowChars(line.mid(1, line.size() - 2)).toLower();
            // Records that [Update] occurred at all, even when it has no keys; a second [Update]
            // header adds to the same map.
            sectionSeen = sectionSeen || section == kSection;
            continue;
        }
        // The '=' test comes before the section test, so a line without '=' fails the file even
        // inside an ignored section.
        if (!line.contains(QLatin1Char('=')))
            return Fail(error, QStringLiteral("line %1 is not a key=value pair").arg(i + 1));
        if (section != kSection)
            continue;
        const QString key = TrimLowChars(TextBefore(line, QStringLiteral("="))).toLower();
        const QString value = TrimLowChars(TextAfter(line, QStringLiteral("=")));
        // A key repeated within [Update], in any letter case and even across two [Update] headers,
        // fails the file instead of letting one value win.
        if (values.contains(key))
            return Fail(error, QStringLiteral("\"%1\" is given twice").arg(key));
        values.insert(key, value);
    }
    if (!sectionSeen)
        return Fail(error, QStringLiteral("no [Update] section"));
    // An empty value counts as missing, so a line such as Size= fails here rather than at the
    // number check.
    for (const char* key : { "version", "package", "size", "sha256" }) {
        if (values.value(QLatin1String(key)).isEmpty())
            return Fail(error, QStringLiteral("\"%1\" is missing").arg(QLatin1String(key)));
    }

    TUpdateInfo result;
    result.versionText = values.value(QStringLiteral("version"));
    if (!ParseVersionText(result.versionText, &result.version))
        return Fail(error, QStringLiteral("\"%1\" is not a version").arg(result.versionText));

    bool sizeOk = false;
    // For example, Size=1843200 is kept, while 0, a negative number or text fails.
    result.packageSize = values.value(QStringLiteral("size")).toLongLong(&sizeOk);
    if (!sizeOk || result.packageSize <= 0)
        return Fail(error, QStringLiteral("the package size is not a positive number"));

    const QString hash = values.value(QStringLiteral("sha256"));
    if (hash.size() != 64 || !IsHexText(hash))
        return Fail(error, QStringLiteral("the SHA-256 is not 64 hexadecimal digits"));
    result.packageSha256 = QByteArray::fromHex(hash.toLatin1());

    const QUrl packageRef(values.value(QStringLiteral("package")), QUrl::StrictMode);
    if (!packageRef.isValid())
        return Fail(error, QStringLiteral("the package location is not a valid address"));
    // A relative Package is resolved against the control file's own address, so a bare file name
    // points into the control file's folder; the result must still pass IsAllowedUpdateUrl.
    result.packageUrl = controlFileUrl.resolved(packageRef);
    QString urlError;
    if (!IsAllowedUpdateUrl(result.packageUrl, &urlError))
        return Fail(error, urlError);

    // Issued and ValidDays are optional while parsing; a file without them parses, and
    // CheckControlFileCurrent is what refuses it.
    const QString issued = values.value(QStringLiteral("issued"));
    if (!issued.isEmpty()) {
        result.issued = QDateTime::fromString(issued, Qt::ISODate);
        if (!result.issued.isValid())
            return Fail(error,
                QStringLiteral("the issue date \"%1\" is not a date and time such as "
                               "2026-12-14T09:30:00Z")
                    .arg(issued));
        // Stored in UTC, so the expiry does not depend on the offset written in the file.
        result.issued = result.issued.toUTC();
    }
    const QString validDays = values.value(QStringLiteral("validdays"));
    if (!validDays.isEmpty()) {
        bool daysOk = false;
        result.validDays = validDays.toInt(&daysOk);
        if (!daysOk || result.validDays < 1 || result.validDays > kMaxControlFileValidDays)
            return Fail(error,
                QStringLiteral("the validity \"%1\" is not a number of days from 1 to %2")
                    .arg(validDays)
                    .arg(kMaxControlFileValidDays));
    }

    // Info is written only on success, so a failed parse leaves the caller's value as it was.
    if (info)
        *info = result;
    return true;
}

bool CheckControlFileCurrent(const TUpdateInfo& info, const QDateTime& now, QString* error)
{
    if (!info.issued.isValid() || info.validDays <= 0)
        return Fail(error,
            QStringLiteral("it carries no issue date and validity (Issued, ValidDays), so it "
                           "may be an old file served again; the publisher must sign it anew"));
    // For example, a file issued on day D at 09:30 UTC with ValidDays=30 expires on day D+30 at
    // 09:30, and at that exact moment it is still current, since only a later now fails.
    const QDateTime expiry = info.issued.addDays(info.validDays);
    if (now > expiry)
        return Fail(error,
            QStringLiteral("it was issued on %1 and expired on %2, so it may hide a newer "
                           "release; the publisher must sign it anew")
                .arg(info.issued.toString(Qt::ISODate), expiry.toString(Qt::ISODate)));
    return true;
}

QByteArray StampControlFile(const QByteArray& bytes, const QDateTime& issued, int validDays)
{
    if (!issued.isValid() || validDays < 1 || validDays > kMaxControlFileValidDays)
        return QByteArray();
    // The stamp uses CRLF when the file already contains any CRLF, and LF otherwise, so its lines
    // match the file.
    const QByteArray lineEnd = bytes.contains("\r\n") ? "\r\n" : "\n";
    const QByteArray stamp = "Issued=" + issued.toUTC().toString(Qt::ISODate).toLatin1() + lineEnd
        + "ValidDays=" + QByteArray::number(validDays) + lineEnd;

    QByteArray out;
    out.reserve(bytes.size() + stamp.size());
    bool inUpdate = false;
    bool stamped = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArray line = bytes.mid(start, end - start);
        start = end;
        // Sections and keys are told apart exactly as ParseControlFile reads them.
        const QString text = TrimLowChars(QString::fromUtf8(line));
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            inUpdate = TrimLowChars(text.mid(1, text.size() - 2)).toLower() == kSection;
            out += line;
            // A header at the very end of the file, with no line break, gets one, so the stamp
            // starts on a line of its own.
            if (!out.endsWith('\n'))
                out += lineEnd;
            // The stamp goes only below the first [Update] header; later [Update] headers are
            // copied without one.
            if (inUpdate && !stamped) {
                out += stamp;
                stamped = true;
            }
            continue;
        }
        const QString key = TrimLowChars(TextBefore(text, QStringLiteral("="))).toLower();
        // Old Issued and ValidDays lines are dropped from every [Update] section, matched by key
        // in any case and spacing, so the result holds a single pair.
        if (inUpdate && text.contains(u'=')
            && (key == QLatin1String("issued") || key == QLatin1String("validdays")))
            continue;
        out += line;
    }
    return stamped ? out : QByteArray();
}

QString PackageFileName(const QUrl& packageUrl)
{
    const QString name = packageUrl.fileName();
    // A name is kept only when it is 1 to 100 letters, digits, '.', '_' or '-' and does not start
    // with '.', which rules out '.', '..' and any separator. For example, setup-1.2.run is kept,
    // while a URL ending in a slash gives an empty name and so the fixed name.
    bool plain = !name.isEmpty() && name.size() <= 100 && !name.startsWith(QLatin1Char('.'));
    for (QChar c : name) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
            || c == QLatin1Char('_') || c == QLatin1Char('-');
        plain = plain && allowed;
    }
    return plain ? name : QStringLiteral("zelmora-update-package");
}
