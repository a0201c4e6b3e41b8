# The template store: every stored item, its bytes and encoding, and the sample archive
# checked with a real unzip.
zelmora_add_test(tst_templatestore SOURCES tst_templatestore.cpp LIBS zelmora_core LABELS project)
target_compile_definitions(tst_templatestore PRIVATE
    ZELMORA_PYTHON="${ZELMORA_PYTHON_EXECUTABLE}"
    ZELMORA_ARCHIVE_SCRIPT="${ZELMORA_SAMPLE_ARCHIVE_SCRIPT}"
    ZELMORA_ARCHIVE_SOURCES="${ZELMORA_SAMPLE_ARCHIVE_SOURCES}"
    ZELMORA_LCD_ARCHIVE_SOURCES="${ZELMORA_LCD_SAMPLE_ARCHIVE_SOURCES}")
