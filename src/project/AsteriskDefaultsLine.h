#pragma once

#include "TextEncoding.h"

#include <QByteArray>
#include <QString>

// The asterisk line of vq_properties.h: replaces the first line that contains
// "USE_ASTERISK_DEFAULTS" by the define with 1 or 0, ends every line with CR LF and keeps the
// file's encoding (a file without a byte-order mark keeps its bytes). False, and rewritten
// untouched, when no line holds the word, or when the text after a byte-order mark does not
// decode whole: then undecodable (when given) says what and where.
bool SetAsteriskDefaultsLine(const QByteArray& fileBytes, bool useAsteriskDefaults,
    QByteArray* rewritten, QString* undecodable = nullptr);

// What in a file with a byte-order mark does not decode in the encoding the mark names, with
// its line ("line 3 holds bytes that are not UTF-8 ..."); empty when all of it decodes.
QString UndecodableAfterBom(const QByteArray& fileBytes, TBomEncoding encoding);
