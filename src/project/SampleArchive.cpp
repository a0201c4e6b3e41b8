#include "SampleArchive.h"

#include "TTemplateStore.h"

bool ExportSampleArchive(const QString& path, QString* error)
{
    return TTemplateStore::WriteItem(kSampleArchiveItem, path, error);
}
