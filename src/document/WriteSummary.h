#pragma once

#include "TDocumentResults.h"

#include <QString>
#include <QStringList>

// The status line after a project folder write: where, how many files were written new, how
// many replaced (existing files only) and kept (naming the kept ones), the user files kept as
// ".bak" copies before they were replaced and the ".new" copies written beside kept files, and
// which "Create files" run the generated files come from, or that nothing had been generated
// yet, so they were left alone; then a warning naming the entries skipped because they are no
// regular files inside the folder.
// The window's status bar shows it; it starts with ProjectWriteFailure when there is one.
QString ProjectWriteSummary(const QString& folder, const TWriteResult& result);

// Why a project folder write wrote nothing or stopped; empty when it was written. The window's
// summary and the command line's error say it in these words.
QString ProjectWriteFailure(const QString& folder, const TWriteResult& result);

// The engine files left as they were because vq_menu.c is no regular file; empty otherwise.
QString EngineFilesKeptNote(const QString& folder, const TWriteResult& result);

// The status line after a "Create files" that wrote nothing, saying how to write.
QString CreateFilesSummary(bool autoSave, bool destinationChosen);
