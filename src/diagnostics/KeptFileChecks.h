#pragma once

#include "TFinding.h"

#include <QStringList>

// User files that the project folder writer keeps once they exist, compared with what the
// menu needs now. Pure: texts in, findings out; the file named in each finding is fileName.

// One entry of a property table initialiser (menu_property_P).
struct TPropertyEntry
{
    QString type; // "_byte", or empty when the entry names no type
    QString comment; // the comment after the entry, such as "(0) PIN NR"
    int line = 0; // 1-based line of the entry in its file
};

// The entries of the menu_property_P initialiser; false when the text has none.
bool ReadPropertyTable(const QString& sourceText, QList<TPropertyEntry>* entries);

// A kept vq_properties.c against the table generated for the menu: count, order and types.
TFindings CheckKeptPropertiesSource(
    const QString& fileName, const QString& keptText, const QString& generatedText);

// The enum names of the callback ids in a generated menu_items.h ("\tid_..._F=N,").
QStringList CallbackIdNames(const QString& headerText);

// A kept callback file against the menu's callback ids: case labels naming ids that no longer
// exist (an error: it does not compile), and ids without a case label (a warning; also when
// the file has no label at all, as a starter written before the menu had a switch).
TFindings CheckKeptCallbackSource(
    const QString& fileName, const QString& keptText, const QStringList& idNames);

// Whether a callback file has any "case id_...:" label outside comments.
bool HasCallbackCaseLabels(const QString& keptText);
