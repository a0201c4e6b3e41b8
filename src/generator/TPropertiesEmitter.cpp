/*
 * Writes, into one TOutputBuffer, a C source that declares the property array in RAM and in
 * EEPROM, a flash table with one entry per item carrying a property marker, and functions that
 * copy, load and update those tables. Every line goes out through Line or EndLine, so each ends
 * with CR LF, and the one Polish comment is encoded to Windows-1250 by the buffer. Take hands over
 * the finished bytes.
 */
#include "TPropertiesEmitter.h"

#include "PropertiesLayout.h"
#include "TOutputBuffer.h"

QByteArray TPropertiesEmitter::Emit(const TMenuModel& model) const
{
    // Several lines of this file hold a single space, not nothing.
    const char* const space = " ";
    // This byte count is pasted verbatim into every generated block call and into the generated
    // loop bound, so all of them cover the same whole array.
    const char* const size = "sizeof(TPROPERTY)*MENU_PROPERTY_COUNT";
    TOutputBuffer out;
    // An estimate of 2048 bytes of fixed text plus 64 per item; the buffer grows by itself when it
    // is short, so a low guess costs only a copy.
    out.Reserve(2048 + qsizetype(model.items.size()) * 64);
    out.Line("#include <avr/io.h>")
        .Line("#include <avr/pgmspace.h>")
        .Line("#include <avr/eeprom.h>")
        .Line("#include <util/delay.h>")
        .Line("#include <string.h>")
        .Line("#include <stdio.h>")
        .Line(space)
        .Line("#include \"../VQ_MENU_LIB/vq_menu_include.h\"")
        .Line("#include \"../VA_RIZU/va_rizu_base.h\"")
        .Line(space)
        .Line(space)
        .Line("TPROPERTY menu_property[ MENU_PROPERTY_COUNT ];\t\t\t\t\t\t// Properties in RAM")
        .Line(space)
        .Line("TPROPERTY menu_property_E[ MENU_PROPERTY_COUNT ] EEMEM;\t\t\t\t// Properties in "
              "EEPROM")
        .Line(space);
    (out << u"// W TYM MIEJSCU ustawiamy domyślne FABRYCZNE wartości properties'ów").EndLine();
    out.Line("const TPROPERTY menu_property_P[ MENU_PROPERTY_COUNT ] PROGMEM = {\t// Properties in "
             "FLASH");

    for (const TItemValues& item : model.items) {
        // Items without the marker get no flash entry, so the table's order is the order of the
        // marked items in the model.
        if (!item.hasPropertyMarker)
            continue;
        (out << "\t{ .type = " << PropertyTypeConstant(item.typeWord) << " }, \t")
            .CommentText(item.propertyComment)
            .EndLine();
    }

    out.Line("};").Line(space).Line(space).Line(space);
    out.Line("void copy_property_from_flash_to_ram_and_eeprom( void ) {");
    (out << "  memcpy_P( menu_property, menu_property_P, " << size).Line(" );");
    (out << "  eeprom_write_block( menu_property, menu_property_E, " << size).Line(" );");
    out.Line("}").Line(space);
    out.Line("uint8_t load_property_from_flash_if_eeprom_property_empty( void ) {")
        .Line("  const uint8_t * wsk = (uint8_t*)&menu_property;")
        .Line(space);
    (out << "  eeprom_read_block( menu_property, menu_property_E, " << size).Line(" );");
    out.Line(space).Line("  uint8_t empty = 1;");
    (out << "  for( int i=0; i<" << size).Line("; i++ ) {");
    out.Line("    if( *(wsk++) != 0xFF ) {")
        .Line("      empty = 0;")
        .Line("      break;")
        .Line("    }")
        .Line("  }")
        .Line("  if( empty ) copy_property_from_flash_to_ram_and_eeprom();")
        .Line(space)
        .Line("  return empty;")
        .Line("}")
        .Line(space)
        .Line(space)
        .Line("void update_property_in_eeprom( void ) {");
    (out << "\teeprom_update_block( menu_property, menu_property_E, " << size).Line(" );");
    out.Line("}").Line(space);
    // Take cuts the bytes to the written size and leaves the buffer empty.
    return out.Take();
}
