#pragma once

#include "generator/PropertiesLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The board files that make a written project folder build with make: what is written
// where, and the texts derived from stored items for a particular menu and display.

// The library folders written into the project root, each only when nothing of that name
// is there yet.
const QStringList& BoardLibraryFolders();

// Board items written into the project root when missing.
inline const QString kBoardMakefile = QStringLiteral("Makefile");
inline const QString kBoardMainLcd = QStringLiteral("main_lcd.c.txt");
inline const QString kBoardMainOled = QStringLiteral("main_oled.c.txt");
inline const QString kBoardDisplayLcd = QStringLiteral("vq_menu_display_lcd.c.txt");
inline const QString kBoardLcdConfig = QStringLiteral("VU_ZIZ/vu_ziz_config.h");
// The board items under "VQ_MENU_LIB/" (the EEPROM check at start and the EEPROM image's
// forced include) go into VQ_MENU_LIB with the generated files, replaced on every write.

// A character display is the one whose line height is one (a text row): the "LCD" display
// presets set it, the "OLED" ones set 8. An empty field counts as 1, as the generator
// reads it.
bool IsCharacterDisplayLineHeight(const QString& lineHeightField);

// The Makefile for a display preset (DisplayPresets()): its "# Display:" line names the
// preset and PROJECT_DISPLAY is lcd or oled. The stored Makefile is the one for "LCD 2x16".
QByteArray MakefileForDisplay(const QByteArray& storedMakefile, int displayPreset);

// VU_ZIZ/vu_ziz_config.h with the character display's columns and rows (VZ_COLS, VZ_ROWS).
QByteArray LcdConfigForDisplay(const QByteArray& storedConfig, int columns, int rows);

// The display kind a kept board file was written for, read from the library it includes
// (main.c, VQ_MENU_USER_FILES/vq_menu_display.c) or from its PROJECT_DISPLAY line (the
// Makefile; a Makefile of an earlier version by its DISPLAY default). Unknown for a file that
// tells neither, which is then taken as the user's choice and left alone.
enum class TDisplayKind { Unknown, Character, Graphic };
TDisplayKind DisplayKindOfBoardFile(const QString& name, const QByteArray& bytes);

// The columns and rows that a kept VU_ZIZ/vu_ziz_config.h sets; false when it sets no plain
// numbers.
bool LcdConfigSize(const QByteArray& config, int* columns, int* rows);

// vq_menu_exe.c for a menu other than the second sample: the stored callback file with the
// generated switch (made by "Create files") in place of the sample's, the case of every node
// with a property calling the board files' editor (VQ_EDIT) whose header replaces the includes
// of the sample's two property editors, and with the handler's unused argument marked.
// False with an error text when the stored file lacks a piece it is built from.
bool MenuCallbackSource(const QByteArray& storedCallbackFile, const QStringList& switchLines,
    QByteArray* source, QString* error);

// The property layout of the second sample as its project compiles it: the types of the stored
// table (which differ from the generated ones in three places), the names of the menu's layout
// when it has as many properties (the stored comments carry notes beside the names). False
// with an error text when the stored table cannot be read.
bool SecondSampleLayout(const QList<TPropertyLayoutEntry>& menuLayout,
    QList<TPropertyLayoutEntry>* layout, QString* error);
