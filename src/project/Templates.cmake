# The stored items: every file of templates/ is embedded under ":/templates/<item name>",
# byte for byte. The sample archive "VQ_MENU_USER_FILES.zip" is not kept as a binary in the
# repository: tools/make_sample_archive.py builds it from templates-src/ at build time, with
# fixed time stamps and attributes so that every build embeds the same bytes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB ZELMORA_TEMPLATE_FILES LIST_DIRECTORIES false CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/templates/*)
list(FILTER ZELMORA_TEMPLATE_FILES EXCLUDE REGEX "/(CMakeLists\\.txt|README\\.md)$")

set(ZELMORA_ARCHIVE_SOURCE_DIR ${PROJECT_SOURCE_DIR}/templates-src/VQ_MENU_USER_FILES)
set(ZELMORA_ARCHIVE_SCRIPT ${PROJECT_SOURCE_DIR}/tools/make_sample_archive.py)
file(GLOB ZELMORA_ARCHIVE_SOURCES CONFIGURE_DEPENDS ${ZELMORA_ARCHIVE_SOURCE_DIR}/*)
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

qt_add_resources(zelmora_project zelmora_templates
    PREFIX /templates
    BASE ${PROJECT_SOURCE_DIR}/templates
    FILES ${ZELMORA_TEMPLATE_FILES} ${ZELMORA_SAMPLE_ARCHIVE})

# The archive script, for tests that check that it rebuilds the same bytes.
set(ZELMORA_PYTHON_EXECUTABLE ${Python3_EXECUTABLE} CACHE INTERNAL "")
set(ZELMORA_SAMPLE_ARCHIVE_SCRIPT ${ZELMORA_ARCHIVE_SCRIPT} CACHE INTERNAL "")
set(ZELMORA_SAMPLE_ARCHIVE_SOURCES ${ZELMORA_ARCHIVE_SOURCE_DIR} CACHE INTERNAL "")

# The board files (display and encoder libraries, Makefile, character-display variants)
# under ":/board/<path below templates/board>".
file(GLOB_RECURSE ZELMORA_BOARD_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/templates/board/*)
qt_add_resources(zelmora_project zelmora_board_files
    PREFIX /board
    BASE ${PROJECT_SOURCE_DIR}/templates/board
    FILES ${ZELMORA_BOARD_FILES})
