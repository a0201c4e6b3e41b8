#pragma once

#include "AsteriskDefaultsLine.h"
#include "diagnostics/TFinding.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The three subfolders of a project folder.
inline const QString kUserFilesFolder = QStringLiteral("VQ_MENU_USER_FILES");
inline const QString kLibraryFolder = QStringLiteral("VQ_MENU_LIB");
inline const QString kDocFolder = QStringLiteral("VQ_MENU_DOC");
inline const QString kScreensFolder = QStringLiteral("screens");

// What the project folder is written from: the generated files of the last "Create files" as
// their bytes, and the project options.
struct TProjectFolderInputs
{
    // The generated files, each as the bytes written to disk (Windows-1250, CR LF).
    QByteArray menuItemsC;
    QByteArray menuItemsH;
    QByteArray properties; // vq_properties.c
    // The menu is the second sample menu: the project gets its stored callback file, property
    // editors and property table.
    bool secondSample = false;
    bool generateDocFiles = true; // copies of the documentation in VQ_MENU_DOC
    bool useAsteriskDefaults = true; // the "*" defaults line of vq_properties.h set to 1

    // Board files: the display and encoder libraries, main.c and a Makefile in the project
    // root (each only where missing), a vq_menu_exe.c with this menu's switch instead of the
    // second sample's, and for a character display the LCD variant of vq_menu_display.c.
    bool boardFiles = false;
    bool characterDisplay = false; // IsCharacterDisplayLineHeight of the line height
    // The display preset the board files are for (DisplayPresetFor); 0 takes "LCD 2x16" for a
    // character display and "OLED 128x64" for the other.
    int displayPreset = 0;
    QStringList switchLines; // the switch skeleton of "Create files", line by line
    // vq_properties_layout.h of "Create files" (bytes as written), for the board's EEPROM
    // check; the second sample's comes from its stored table instead.
    QByteArray propertiesLayout;
    // False while nothing has been generated: menu_items.c, menu_items.h and a missing
    // vq_properties.c are then left alone instead of written empty.
    bool generated = true;
    // A recorded walk through the menu on the simulated board (names and bytes), written into
    // the folder screens/ and replaced there at every run; none when empty.
    QList<QPair<QString, QByteArray>> screens;
};

struct TProjectWriteResult
{
    // False when a file could not be read or written; the run ended there and error names
    // the file's full path and the system's reason. Every file is written complete under a
    // temporary name first and put in place only when all are, so on such a failure nothing is
    // written and the folder holds its old files (the error says so).
    bool ok = true;
    QString error;
    QStringList writtenFiles; // full paths in the order of writing
    // Paths the writer left alone because they are not regular files inside the destination
    // (symbolic links, named pipes, devices, anything reached through a link that leads out),
    // each with the reason, in the order met. The run goes on as for a kept file.
    QStringList skippedFiles;
    // Files already there that the run left as they are (the user's own), in writing order.
    QStringList keptFiles;
    // The files put in place, each once: where none was (new) and over an existing one
    // (replaced). Files of a board library folder written whole count as new.
    QStringList newFiles;
    QStringList replacedFiles;
    // User files that the run replaced with other content after all (the second sample's
    // properties table): their earlier content, kept under the name + ".bak" (full paths).
    QStringList backupFiles;

    // Runs that end early without an error, as the window wants them (it shows nothing):
    bool libraryFolderMissing = false; // VQ_MENU_LIB is not a folder: nothing was written
    bool coreFilesSkipped = false; // an existing vq_menu.c could not be deleted

    // Kept user files that no longer match the menu. They are never overwritten: the fresh
    // text goes beside them under a name ending in ".new" (freshCopies, full paths).
    TFindings findings;
    QStringList freshCopies;
    // The board files of this display written beside kept ones of another display (main.c,
    // the Makefile, VQ_MENU_USER_FILES/vq_menu_display.c, VU_ZIZ/vu_ziz_config.h) under the
    // name + ".new" (full paths; also in freshCopies). A warning finding names them.
    QStringList otherDisplayFiles;
};

// Names of the fresh copies written beside kept user files that no longer match the menu.
inline const QString kFreshPropertiesName = QStringLiteral("vq_properties.c.new");
inline const QString kFreshSwitchName = QStringLiteral("vq_menu_exe_switch.c.new");
// A kept vq_menu_exe.c without any case label (a starter that never got the menu's switch):
// the whole callback file with the switch goes beside it.
inline const QString kFreshCallbackName = QStringLiteral("vq_menu_exe.c.new");

// Writes the project folder layout into destination: the generated texts, the stored engine
// core, the user-file starters (only where missing) and, when asked, the documentation copies;
// then sets the asterisk line of the user's vq_properties.h. The destination should end with
// a path separator; one is added when it does not. Only regular files whose resolved path
// lies inside the destination are read, replaced or created; anything else is skipped. Names
// are resolved in the opened destination without following links at the moment of use.
TProjectWriteResult WriteProjectFolder(
    const QString& destination, const TProjectFolderInputs& inputs);

// A text as a generated file is written to disk: 8-bit (Windows-1250) without a byte-order
// mark, every line followed by CR LF. An empty text is one empty line.
QByteArray WindowTextFileBytes(const QString& text);
