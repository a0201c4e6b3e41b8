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
// The board items under "VQ_MENU_LIB/" (the EEPROM check at start and the EEPROM image's
// forced include) go into VQ_MENU_LIB with the generated files, replaced on every write.

// A character display is the one whose line height is one (a text row): the "LCD" display
// presets set it, the "OLED" ones set 8. An empty field counts as 1, as the generator
// reads it.
bool IsCharacterDisplayLineHeight(const QString& lineHeightField);

// The Makefile for the chosen display: its DISPLAY default set to lcd or left at oled.
QByteArray MakefileForDisplay(const QByteArray& storedMakefile, bool characterDisplay);

// vq_menu_exe.c for a menu other than the second sample: the stored callback file with the
// generated switch (Part of "Create files") in place of the sample's, without the includes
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
