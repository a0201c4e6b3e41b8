# The program's icon inside Zelmora.exe, rendered from the same SVG as the desktop icons.
if(ZELMORA_RENDER_ICON)
    set(stage ${PROJECT_BINARY_DIR}/packaging)
    set(ico ${stage}/Zelmora.ico)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
        COMMAND ${ZELMORA_RENDER_ICON} ${ZELMORA_ICON_SVG} ${ico} 16 24 32 48 64 256
        DEPENDS ${ZELMORA_ICON_SVG} ${ZELMORA_RENDER_ICON_DEPENDS}
        COMMENT "Rendering Zelmora.ico"
        VERBATIM)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/Zelmora.rc.in ${stage}/Zelmora.rc @ONLY)
    target_sources(zelmora PRIVATE ${stage}/Zelmora.rc ${ico})
endif()
