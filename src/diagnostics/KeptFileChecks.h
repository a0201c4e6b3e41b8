#pragma once

#include "TFinding.h"

#include "generator/PropertiesLayout.h"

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

// The layout header an earlier write left (vq_properties_layout.h) against the menu's
// property layout now: a property that keeps its name but changes its type loses the value a
// board saved for it (the EEPROM check at start gives it its factory value). One warning per
// such name, at the property's line of the kept header; nothing when the text is no layout
// header.
TFindings CheckKeptPropertiesLayout(
    const QString& fileName, const QString& keptText, const QList<TPropertyLayoutEntry>& layout);
