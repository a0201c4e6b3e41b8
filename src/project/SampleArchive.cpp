/*
 * Exports the two stored sample archives through the template store, checking first that the item
 * is held so that a missing item gets its own error naming both the native path and the item.
 */
#include "SampleArchive.h"

#include "TTemplateStore.h"

#include <QDir>

namespace {

bool ExportStoredArchive(const QString& item, const QString& path, QString* error)
{
    if (!TTemplateStore::Contains(item)) {
        if (error)
            *error = QStringLiteral("Cannot write \"%1\": the program holds no item named \"%2\".")
                         .arg(QDir::toNativeSeparators(path), item);
        return false;
    }
    // Only a held item gets here, so any error now comes from the write and is whatever WriteItem
    // reports.
    return TTemplateStore::WriteItem(item, path, error);
}

} // namespace

bool ExportSampleArchive(const QString& path, QString* error)
{
    return ExportStoredArchive(kSampleArchiveItem, path, error);
}

bool ExportLcdSampleArchive(const QString& path, QString* error)
{
    return ExportStoredArchive(kLcdSampleArchiveItem, path, error);
}
