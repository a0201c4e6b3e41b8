#pragma once

#include "TDocumentResults.h"

#include <QString>

// The status line after a project folder write: where, how many files were written new, how
// many replaced (existing files only) and kept (naming the kept ones), the user files kept as
// ".bak" copies before they were replaced and the ".new" copies written beside kept files, and
// which "Create files" run the generated files come from, or that nothing had been generated
// yet, so they were left alone; then a warning naming the entries skipped because they are no
// regular files inside the folder.
QString ProjectWriteSummary(const QString& folder, const TWriteResult& result);

// The status line after a "Create files" that wrote nothing, saying how to write.
QString CreateFilesSummary(bool autoSave, bool destinationChosen);
