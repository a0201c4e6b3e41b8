#include "DestinationFolder.h"

#include <QFileInfo>
#include <QStringList>

namespace {

bool IsSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

} // namespace

bool IsDestinationChosen(const QString& folder)
{
    return !folder.isEmpty() && folder != kNoDestinationFolder;
}

QString AcceptChosenDestination(const QString& selected)
{
    return IsDestinationChosen(selected) ? WithTrailingSeparator(selected) : QString();
}

QString StartDestination(const QString& stored)
{
    return IsDestinationChosen(stored) && QFileInfo(stored).isDir() ? stored : QString();
}

QString WithTrailingSeparator(const QString& folder)
{
    if (folder.isEmpty() || IsSeparator(folder.back()))
        return folder;
    return folder + u'/';
}

QString FolderPartWithSeparator(const QString& filePath)
{
    return WithTrailingSeparator(QFileInfo(filePath).absolutePath());
}

QString ShortenDestinationText(
    const QString& text, int maxWidth, const std::function<int(const QString&)>& measure)
{
    if (measure(text) <= maxWidth)
        return text;

    // Split into drive ("c:"), folder part (up to and including the last separator) and name.
    const QString drive = text.size() >= 2 && text.at(1) == u':' ? text.left(2) : QString();
    qsizetype lastSeparator = -1;
    for (qsizetype i = text.size() - 1; i >= drive.size(); --i) {
        if (IsSeparator(text.at(i))) {
            lastSeparator = i;
            break;
        }
    }
    const QString name = text.mid(lastSeparator + 1);
    if (lastSeparator < 0)
        return name; // no folder part to give up

    const QString folderPart = text.mid(drive.size(), lastSeparator + 1 - drive.size());
    const QChar separator = text.at(lastSeparator);
    // Leading separators (one, or two for a network path) stay in front of the folder names.
    qsizetype lead = 0;
    while (lead < folderPart.size() && IsSeparator(folderPart.at(lead)))
        ++lead;
    const QString prefix = drive + folderPart.left(lead);
    QStringList folders;
    QString current;
    for (qsizetype i = lead; i < folderPart.size(); ++i) {
        if (!IsSeparator(folderPart.at(i))) {
            current += folderPart.at(i);
        } else if (!current.isEmpty()) {
            folders.append(current);
            current.clear();
        }
    }

    // One folder name after another is given up, the first one becoming "...".
    for (qsizetype dropped = 1; dropped <= folders.size(); ++dropped) {
        QString candidate = prefix + QStringLiteral("...") + separator;
        for (qsizetype i = dropped; i < folders.size(); ++i)
            candidate += folders.at(i) + separator;
        candidate += name;
        if (measure(candidate) <= maxWidth)
            return candidate;
    }
    const QString withoutDrive = QStringLiteral("...") + separator + name;
    if (measure(withoutDrive) <= maxWidth)
        return withoutDrive;
    return name;
}

QString DestinationLabelText(
    const QString& folder, int maxWidth, const std::function<int(const QString&)>& measure)
{
    if (!IsDestinationChosen(folder)) {
#ifdef Q_OS_WIN
        return ShortenDestinationText(kNoDestinationFolder + kDestinationMask, maxWidth, measure);
#else
        // Without drive letters "c:\" names no folder the user could recognise.
        return kNoFolderChosenText;
#endif
    }
    return ShortenDestinationText(folder + kDestinationMask, maxWidth, measure);
}
