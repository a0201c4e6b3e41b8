#pragma once

#include <QString>

// The stored item holding the sample archive of OLED user files, and the file name the save
// dialog proposes for it.
inline const QString kSampleArchiveItem = QStringLiteral("VQ_MENU_USER_FILES.zip");
inline const QString kSampleArchiveFileName = QStringLiteral("VQ_MENU_USER_FILES.zip");

// The same for the sample archive of user files for an HD44780 character display.
inline const QString kLcdSampleArchiveItem = QStringLiteral("VQ_MENU_USER_FILES_LCD.zip");
inline const QString kLcdSampleArchiveFileName = QStringLiteral("VQ_MENU_USER_FILES_LCD.zip");

// Writes the stored sample archive byte for byte to path, replacing a file of that name
// without asking. On failure the error names the path and the system's reason.
bool ExportSampleArchive(const QString& path, QString* error);

// Writes the stored LCD sample archive, as ExportSampleArchive does the OLED one.
bool ExportLcdSampleArchive(const QString& path, QString* error);
