/*
 * Turns each setting declared in AppSettings into a TSettingInfo of its name, kind and default. An
 * Info overload per setting type maps the struct to its kind and wraps the default in a QVariant.
 */
#include "settings/AppSettings.h"

namespace {

TSettingInfo Info(const TBoolSetting& setting)
{
    return { QString::fromLatin1(setting.Name), TSettingKind::TruthValue,
        QVariant(setting.Default) };
}

TSettingInfo Info(const TTextSetting& setting)
{
    // The default becomes a QString, not a char pointer, so the variant matches the Text kind.
    return { QString::fromLatin1(setting.Name), TSettingKind::Text,
        QVariant(QString::fromLatin1(setting.Default)) };
}

TSettingInfo Info(const TIntSetting& setting)
{
    return { QString::fromLatin1(setting.Name), TSettingKind::Integer, QVariant(setting.Default) };
}

} // namespace

QList<TSettingInfo> AllAppSettings()
{
    using namespace AppSettings;
    // This list must follow the header's declarations in order, as AllAppSettings promises.
    return {
        Info(save_chfiles_dir),
        Info(avr_progmem),
        Info(generate_doc_files),
        Info(use_asterisk_defaults),
        Info(show_properties),
        Info(board_files),
        Info(pnl8),
        Info(edMLC),
        Info(edFLP),
        Info(edLH),
        Info(edMMN),
        Info(board_display),
        Info(save_proj_dir),
        Info(open_proj_dir),
        Info(zip_sample_save_path),
        Info(zip_lcd_sample_save_path),
        Info(recent_proj_files),
    };
}
