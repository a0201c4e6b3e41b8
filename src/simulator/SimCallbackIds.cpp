/*
 * Cuts the callback-id enum block, from its opening line to its closing line, out of a header's
 * lines.
 */
#include "SimCallbackIds.h"

QStringList CallbackIdEnum(const QStringList& header)
{
    const qsizetype start = header.indexOf(QStringLiteral("enum { "));
    if (start < 0)
        return {};
    for (qsizetype i = start + 1; i < header.size(); ++i) {
        if (header.at(i).startsWith(QStringLiteral("};")))
            return header.mid(start, i - start + 1);
    }
    return {};
}
