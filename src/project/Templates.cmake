# The stored items: every file of templates/ is embedded under ":/templates/<item name>".
file(GLOB ZELMORA_TEMPLATE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/templates/*)
list(FILTER ZELMORA_TEMPLATE_FILES EXCLUDE REGEX "/(CMakeLists\\.txt|README\\.md)$")
if(ZELMORA_TEMPLATE_FILES)
    qt_add_resources(zelmora_project zelmora_templates
        PREFIX /templates
        BASE ${PROJECT_SOURCE_DIR}/templates
        FILES ${ZELMORA_TEMPLATE_FILES})
endif()
