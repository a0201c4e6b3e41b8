#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The application settings: every one of them, with its stored name, kind and default.
// Callers read and write them through the main window's TVqFormSR, e.g.
//   store->ReadRegINI(AppSettings::avr_progmem)
//   store->SaveRegINI(AppSettings::pnl8, panel->height())

struct TBoolSetting
{
    const char* Name;
    bool Default;
};

struct TTextSetting
{
    const char* Name;
    const char* Default;
};

struct TIntSetting
{
    const char* Name;
    qint32 Default;
};

namespace AppSettings {

// Destination folder of generated files; "c:\" means none chosen.
inline constexpr TTextSetting save_chfiles_dir { "save_chfiles_dir", "c:\\" };
inline constexpr TBoolSetting avr_progmem { "avr_progmem", true };
inline constexpr TBoolSetting generate_doc_files { "generate_doc_files", true };
inline constexpr TBoolSetting use_asterisk_defaults { "use_asterisk_defaults", true };
inline constexpr TBoolSetting show_properties { "show_properties", true };
// Write the display and encoder libraries, main.c and a Makefile with the project folder.
inline constexpr TBoolSetting board_files { "board_files", true };
// Height of the upper panel of the generator page.
inline constexpr TIntSetting pnl8 { "pnl8", 200 };
inline constexpr TTextSetting edMLC { "edMLC", "1" };
inline constexpr TTextSetting edFLP { "edFLP", "1" };
inline constexpr TTextSetting edLH { "edLH", "1" };
inline constexpr TTextSetting edMMN { "edMMN", "MENU" };
// The display preset last chosen in the list (its name): it tells the displays with the same
// field values apart ("LCD 4x16", "LCD 4x20") while the fields still hold its values.
inline constexpr TTextSetting board_display { "board_display", "LCD 2x16" };
inline constexpr TTextSetting save_proj_dir { "save_proj_dir", "c:\\" };
inline constexpr TTextSetting open_proj_dir { "open_proj_dir", "c:\\" };
inline constexpr TTextSetting zip_sample_save_path { "zip_sample_save_path", "c:\\" };
// Folder of the last saved LCD sample archive, kept apart from the OLED one's.
inline constexpr TTextSetting zip_lcd_sample_save_path { "zip_lcd_sample_save_path", "c:\\" };
// The last menu files opened or saved, newest first, one full path a line.
inline constexpr TTextSetting recent_proj_files { "recent_proj_files", "" };

} // namespace AppSettings

enum class TSettingKind { TruthValue, Text, Integer };

struct TSettingInfo
{
    QString Name;
    TSettingKind Kind;
    QVariant Default; // bool, QString or qint32 by kind
};

// Every application setting above, in this order.
QList<TSettingInfo> AllAppSettings();
