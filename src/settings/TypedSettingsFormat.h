#pragma once

#include <QByteArray>
#include <QSettings>

// A small typed text format for the settings file used where there is no registry.
// It keeps the two value kinds of the registry apart, so a value reads back with the kind it
// was written with:
//
//   ; comment
//   "avr_progmem" = dword:1             32-bit number (QVariant int), decimal 0..4294967295
//   "save_chfiles_dir" = sz:"c:\\"      text (QVariant QString)
//   ["Form1"]                           group of the values below; [] is the top level
//   "Width" = sz:"750"
//
// Names, group paths and texts are quoted; inside quotes \\ \" \n \r \t and \uXXXX are the
// escapes. The file is UTF-8. A line that cannot be read is skipped, and so are the values
// under a group line that cannot be read, so one damaged line never loses the rest.

// Reads the file's bytes into a settings map (keys "name" or "group/name"). Never fails;
// answers false when some line could not be read (its value, or the values under it for a
// group line, are missing from the map).
bool ParseTypedSettings(const QByteArray& bytes, QSettings::SettingsMap* map);

// Writes a settings map, groups and names in sorted order. Values of kinds other than
// 32-bit numbers, truth values (written as numbers) and texts are left out.
QByteArray WriteTypedSettings(const QSettings::SettingsMap& map);
