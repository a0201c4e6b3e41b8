# Desktop integration files where freedesktop.org desktops look for them, and the
# Debian package.
set(ZELMORA_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(linux_dir ${CMAKE_CURRENT_LIST_DIR})
set(stage ${PROJECT_BINARY_DIR}/packaging)

set(icon_files)
foreach(size ${ZELMORA_ICON_SIZES})
    set(png ${stage}/icons/hicolor/${size}x${size}/apps/${ZELMORA_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/icons/hicolor/${size}x${size}/apps
        COMMAND ${ZELMORA_RENDER_ICON} ${ZELMORA_ICON_SVG} ${png} ${size}
        DEPENDS ${ZELMORA_ICON_SVG} ${ZELMORA_RENDER_ICON_DEPENDS}
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    list(APPEND icon_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ZELMORA_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${ZELMORA_APP_ID}.svg)

# The manual page, compressed as Debian keeps them (gzip -n: no name and no time inside).
set(ZELMORA_VERSION ${PROJECT_VERSION})
configure_file(${linux_dir}/zelmora-cli.1 ${stage}/zelmora-cli.1 @ONLY)
find_program(GZIP_EXECUTABLE gzip)
if(GZIP_EXECUTABLE)
    add_custom_command(OUTPUT ${stage}/zelmora-cli.1.gz
        COMMAND ${GZIP_EXECUTABLE} -n -9 -c ${stage}/zelmora-cli.1 > ${stage}/zelmora-cli.1.gz
        DEPENDS ${stage}/zelmora-cli.1 ${linux_dir}/zelmora-cli.1
        COMMENT "Compressing the manual page of zelmora-cli")
    set(man_page ${stage}/zelmora-cli.1.gz)
else()
    set(man_page ${stage}/zelmora-cli.1)
endif()
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

configure_file(${linux_dir}/${ZELMORA_APP_ID}.metainfo.xml ${stage}/${ZELMORA_APP_ID}.metainfo.xml
    @ONLY)
install(FILES ${linux_dir}/${ZELMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${stage}/${ZELMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

add_custom_target(zelmora_desktop_files ALL DEPENDS ${icon_files} ${man_page})

# cpack -G DEB: the library dependencies come from dpkg-shlibdeps; the Qt plugins the program
# loads at run time without linking them (the X11 and Wayland platforms) are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmora)
set(CPACK_PACKAGE_VENDOR Zelmora)
set(CPACK_PACKAGE_CONTACT "Zelmora developers <dev@zelmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "menu sources for AVR menu engines")
set(CPACK_PACKAGE_DESCRIPTION
    "Zelmora turns a menu typed as indented text into C sources for a small menu engine on
8-bit AVR microcontrollers (HD44780 character LCDs, SSD1306 OLEDs, a rotary encoder with
a push switch), and writes them with the engine and starter files into a firmware project
that builds with avr-gcc. The package holds the window program zelmora and the command
line program zelmora-cli.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://zelmora.example/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gcc-avr, avr-libc")
include(CPack)
