#include "TPropertiesEmitter.h"

namespace {

// Several lines of this file hold a single space, not nothing.
const QString kSpace = QStringLiteral(" ");

// The type word as a C constant name: letters A to Z lower-cased, all else unchanged.
QString TypeConstant(const QString& typeWord)
{
    QString name = QStringLiteral("_") + typeWord;
    for (QChar& c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return name;
}

} // namespace

void TPropertiesEmitter::WriteHead()
{
    FText = QStringList {
        QStringLiteral("#include <avr/io.h>"),
        QStringLiteral("#include <avr/pgmspace.h>"),
        QStringLiteral("#include <avr/eeprom.h>"),
        QStringLiteral("#include <util/delay.h>"),
        QStringLiteral("#include <string.h>"),
        QStringLiteral("#include <stdio.h>"),
        kSpace,
        QStringLiteral("#include \"../VQ_MENU_LIB/vq_menu_include.h\""),
        QStringLiteral("#include \"../VA_RIZU/va_rizu_base.h\""),
        kSpace,
        kSpace,
        QStringLiteral(
            "TPROPERTY menu_property[ MENU_PROPERTY_COUNT ];\t\t\t\t\t\t// Properties in RAM"),
        kSpace,
        QStringLiteral("TPROPERTY menu_property_E[ MENU_PROPERTY_COUNT ] EEMEM;\t\t\t\t// "
                       "Properties in EEPROM"),
        kSpace,
        QStringLiteral("// W TYM MIEJSCU ustawiamy domyślne FABRYCZNE wartości properties'ów"),
        QStringLiteral("const TPROPERTY menu_property_P[ MENU_PROPERTY_COUNT ] PROGMEM = {\t// "
                       "Properties in FLASH"),
    };
}

void TPropertiesEmitter::AddItem(const TItemValues& item)
{
    if (!item.hasPropertyMarker)
        return;
    FText << QStringLiteral("\t{ .type = ") + TypeConstant(item.typeWord) + QStringLiteral(" }, \t")
            + item.propertyComment;
}

QStringList TPropertiesEmitter::Finish() const
{
    const QString size = QStringLiteral("sizeof(TPROPERTY)*MENU_PROPERTY_COUNT");
    QStringList text = FText;
    text << QStringLiteral("};") << kSpace << kSpace << kSpace
         << QStringLiteral("void copy_property_from_flash_to_ram_and_eeprom( void ) {")
         << QStringLiteral("  memcpy_P( menu_property, menu_property_P, ") + size
            + QStringLiteral(" );")
         << QStringLiteral("  eeprom_write_block( menu_property, menu_property_E, ") + size
            + QStringLiteral(" );")
         << QStringLiteral("}") << kSpace
         << QStringLiteral("uint8_t load_property_from_flash_if_eeprom_property_empty( void ) {")
         << QStringLiteral("  const uint8_t * wsk = (uint8_t*)&menu_property;") << kSpace
         << QStringLiteral("  eeprom_read_block( menu_property, menu_property_E, ") + size
            + QStringLiteral(" );")
         << kSpace << QStringLiteral("  uint8_t empty = 1;")
         << QStringLiteral("  for( int i=0; i<") + size + QStringLiteral("; i++ ) {")
         << QStringLiteral("    if( *(wsk++) != 0xFF ) {") << QStringLiteral("      empty = 0;")
         << QStringLiteral("      break;") << QStringLiteral("    }") << QStringLiteral("  }")
         << QStringLiteral("  if( empty ) copy_property_from_flash_to_ram_and_eeprom();") << kSpace
         << QStringLiteral("  return empty;") << QStringLiteral("}") << kSpace << kSpace
         << QStringLiteral("void update_property_in_eeprom( void ) {")
         << QStringLiteral("\teeprom_update_block( menu_property, menu_property_E, ") + size
            + QStringLiteral(" );")
         << QStringLiteral("}") << kSpace;
    return text;
}
