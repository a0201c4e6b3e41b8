# The stored items: every file of templates/ is embedded under ":/templates/<item name>",
# byte for byte. The sample archives are not kept as binaries in the repository:
# tools/make_sample_archive.py builds them at build time, with fixed time stamps and
# attributes so that every build embeds the same bytes. "VQ_MENU_USER_FILES.zip" (OLED) comes
# from templates-src/, "VQ_MENU_USER_FILES_LCD.zip" (HD44780) from stored files of templates/
# and templates/board/, taken unchanged.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(ZELMORA_TEMPLATE_FILES
    change_ip.c.txt change_ip.h.txt
    change_prop_template.c.txt change_prop_template.h.txt
    main.c.template.txt
    vq_menu.c vq_menu.h vq_menu_include.h
    vq_menu_display.c.txt vq_menu_display.h.txt
    vq_menu_exe.c.txt vq_menu_exe.h.txt
    vq_properties.c.txt vq_properties.h.txt)
list(TRANSFORM ZELMORA_TEMPLATE_FILES PREPEND ${PROJECT_SOURCE_DIR}/templates/)

set(ZELMORA_ARCHIVE_SOURCE_DIR ${PROJECT_SOURCE_DIR}/templates-src/VQ_MENU_USER_FILES)
set(ZELMORA_ARCHIVE_SCRIPT ${PROJECT_SOURCE_DIR}/tools/make_sample_archive.py)
set(ZELMORA_ARCHIVE_SOURCES
    change_ip.c change_ip.h vq_menu_display.c vq_menu_display.h vq_menu_exe.c vq_menu_exe.h)
list(TRANSFORM ZELMORA_ARCHIVE_SOURCES PREPEND ${ZELMORA_ARCHIVE_SOURCE_DIR}/)
set(ZELMORA_SAMPLE_ARCHIVE ${CMAKE_CURRENT_BINARY_DIR}/stored/VQ_MENU_USER_FILES.zip)

add_custom_command(
    OUTPUT ${ZELMORA_SAMPLE_ARCHIVE}
    COMMAND Python3::Interpreter ${ZELMORA_ARCHIVE_SCRIPT} ${ZELMORA_ARCHIVE_SOURCE_DIR}
        ${ZELMORA_SAMPLE_ARCHIVE}
    DEPENDS ${ZELMORA_ARCHIVE_SCRIPT} ${ZELMORA_ARCHIVE_SOURCES}
    COMMENT "Building the sample archive VQ_MENU_USER_FILES.zip"
    VERBATIM)
set_source_files_properties(${ZELMORA_SAMPLE_ARCHIVE} PROPERTIES
    GENERATED TRUE
    QT_RESOURCE_ALIAS VQ_MENU_USER_FILES.zip)

set(ZELMORA_LCD_ARCHIVE_SOURCES
    change_ip.c.txt change_ip.h.txt change_prop_template.c.txt change_prop_template.h.txt
    vq_menu_display.h.txt vq_menu_exe.c.txt vq_menu_exe.h.txt
    board/main_lcd.c.txt board/vq_menu_display_lcd.c.txt)
list(TRANSFORM ZELMORA_LCD_ARCHIVE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/templates/)
set(ZELMORA_LCD_SAMPLE_ARCHIVE ${CMAKE_CURRENT_BINARY_DIR}/stored/VQ_MENU_USER_FILES_LCD.zip)

add_custom_command(
    OUTPUT ${ZELMORA_LCD_SAMPLE_ARCHIVE}
    COMMAND Python3::Interpreter ${ZELMORA_ARCHIVE_SCRIPT} --lcd ${PROJECT_SOURCE_DIR}/templates
        ${ZELMORA_LCD_SAMPLE_ARCHIVE}
    DEPENDS ${ZELMORA_ARCHIVE_SCRIPT} ${ZELMORA_LCD_ARCHIVE_SOURCES}
    COMMENT "Building the sample archive VQ_MENU_USER_FILES_LCD.zip"
    VERBATIM)
set_source_files_properties(${ZELMORA_LCD_SAMPLE_ARCHIVE} PROPERTIES
    GENERATED TRUE
    QT_RESOURCE_ALIAS VQ_MENU_USER_FILES_LCD.zip)

qt_add_resources(zelmora_project zelmora_templates
    PREFIX /templates
    BASE ${PROJECT_SOURCE_DIR}/templates
    FILES ${ZELMORA_TEMPLATE_FILES} ${ZELMORA_SAMPLE_ARCHIVE} ${ZELMORA_LCD_SAMPLE_ARCHIVE})

# The archive script, for tests that check that it rebuilds the same bytes.
set(ZELMORA_PYTHON_EXECUTABLE ${Python3_EXECUTABLE} CACHE INTERNAL "")
set(ZELMORA_SAMPLE_ARCHIVE_SCRIPT ${ZELMORA_ARCHIVE_SCRIPT} CACHE INTERNAL "")
set(ZELMORA_SAMPLE_ARCHIVE_SOURCES ${ZELMORA_ARCHIVE_SOURCE_DIR} CACHE INTERNAL "")
set(ZELMORA_LCD_SAMPLE_ARCHIVE_SOURCES ${PROJECT_SOURCE_DIR}/templates CACHE INTERNAL "")

# The board files (display, encoder and property editor libraries, Makefile, character-display variants)
# under ":/board/<path below templates/board>".
set(ZELMORA_BOARD_FILES
    Makefile main_lcd.c.txt main_oled.c.txt vq_menu_display_lcd.c.txt
    VQ_MENU_LIB/vq_eeprom_image.h VQ_MENU_LIB/vq_eeprom_layout.c VQ_MENU_LIB/vq_eeprom_layout.h
    DU_ZARAZUV2/vqencoder.c DU_ZARAZUV2/vqencoder.h DU_ZARAZUV2/vqencoder_config.h
    VA_RIZU/va_rizu_base.c VA_RIZU/va_rizu_base.h VA_RIZU/va_rizu_config.h
    VA_RIZU/va_rizu_font.c VA_RIZU/va_rizu_hw.h VA_RIZU/va_rizu_lcd.c VA_RIZU/va_rizu_ssd1306.c
    VU_ZIZ/vu_ziz44780.c VU_ZIZ/vu_ziz44780.h VU_ZIZ/vu_ziz_config.h VU_ZIZ/vu_ziz_hw.h
    VU_ZIZ/vu_ziz_pins.c
    VQ_EDIT/vq_edit.c VQ_EDIT/vq_edit.h)
list(TRANSFORM ZELMORA_BOARD_FILES PREPEND ${PROJECT_SOURCE_DIR}/templates/board/)
qt_add_resources(zelmora_project zelmora_board_files
    PREFIX /board
    BASE ${PROJECT_SOURCE_DIR}/templates/board
    FILES ${ZELMORA_BOARD_FILES})
