#include "SampleArchive.h"

#include "TTemplateStore.h"

#include <QDir>

bool ExportSampleArchive(const QString& path, QString* error)
{
    if (!TTemplateStore::Contains(kSampleArchiveItem)) {
        if (error)
            *error = QStringLiteral("Cannot write \"%1\": the program holds no item named \"%2\".")
                         .arg(QDir::toNativeSeparators(path), kSampleArchiveItem);
        return false;
    }
    return TTemplateStore::WriteItem(kSampleArchiveItem, path, error);
}
