#pragma once

#include "model/TMenuModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// Inputs of one generator run: the generator options as the user gave them, texts as typed.
struct TGeneratorOptions
{
    QString progmemText = QStringLiteral("PROGMEM"); // empty when "AVR PROGMEM" is off
    QString menuLinesCount = QStringLiteral("1"); // MENU_LINES_COUNT: lines the menu shows
    QString firstLinePos = QStringLiteral("1"); // FIRST_LINE_POS: the display line it starts on
    QString lineHeight = QStringLiteral("1"); // LINE_HEIGHT: display lines per menu line
    QString mainMenuName = QStringLiteral("MENU"); // main_menu_string
    // Banner date and time: the time of the run, or SOURCE_DATE_EPOCH on the command line.
    QDateTime createdOn;
    // A reproducible run (SOURCE_DATE_EPOCH): the banner date in UTC in one fixed format.
    bool fixedDateFormat = false;
};

// Outputs of one run. The four files are the exact bytes written to disk: Windows-1250,
// every line (the last one too) followed by CR LF.
struct TGeneratorResult
{
    QByteArray source; // menu_items.c
    QByteArray header; // menu_items.h
    QByteArray properties; // vq_properties.c
    QByteArray switchList; // the switch( fun_id ) skeleton
    // vq_properties_layout.h: the property table's layout for the board's EEPROM check; not
    // one of the four files above, written only with the board files.
    QByteArray propertiesLayout;

    // The options after the blank-to-default corrections, to be shown again. An option that is
    // blank (nothing but characters up to U+0020) gets its default ("1",
    // or "MENU" for the name); any other text is used as it stands, blanks included.
    QString menuLinesCount;
    QString firstLinePos;
    QString lineHeight;
    QString mainMenuName;
};

// Lines joined with CR LF after every line, the last included.
QString LinesToText(const QStringList& lines);

// A generated file's bytes as the lines of its text (CR LF ends taken off), for a viewer.
QStringList GeneratedLines(const QByteArray& bytes);

// A generated file's bytes as one text with LF between lines (no line end after the last), as
// a text viewer holds it.
QString GeneratedViewerText(const QByteArray& bytes);

// One generator run over the menu model of a Visual check: writes the four files (and the
// property layout header) from the items in listing order. Validates nothing, but a title or
// name cannot break out of its C string or comment.
TGeneratorResult GenerateMenuSources(const TMenuModel& model, const TGeneratorOptions& options);

// The same run over a numbered listing of the menu item tree (BuildMenuListing with numbering
// on), read line by line into its model.
TGeneratorResult GenerateMenuSources(
    const QString& numberedListing, const TGeneratorOptions& options);
