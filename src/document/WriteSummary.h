#pragma once

#include "TDocumentResults.h"

#include <QString>

// The status line after a project folder write: where, how many files were replaced and
// kept (naming the kept ones), and which "Create files" run the generated files come from,
// or that nothing had been generated yet, so they were left alone; then a warning naming the
// entries skipped because they are no regular files inside the folder.
QString ProjectWriteSummary(const QString& folder, const TWriteResult& result);

// The status line after a "Create files" that wrote nothing, saying how to write.
QString CreateFilesSummary(bool autoSave, bool destinationChosen);
