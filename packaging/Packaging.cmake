# What `cmake --install` puts where, and the packages made from it with CPack:
# on Linux a .deb (cpack -G DEB) with the desktop entry, icons, AppStream metadata and the
# manual page of zelmora-cli; on Windows the two programs (the portable zip with the Qt
# libraries is made by scripts/windows-build.sh).
include(GNUInstallDirs)

install(TARGETS zelmora zelmora-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The identifier desktops and software centres know the program by.
set(ZELMORA_APP_ID example.zelmora.Zelmora)
# The day this version was released, for the AppStream release list.
set(ZELMORA_RELEASE_DATE 2026-12-13)
set(ZELMORA_ICON_SVG ${PROJECT_SOURCE_DIR}/src/app/resources/app_icon.svg)

# The icons are rendered by zelmora-render-icon (ZELMORA_RENDER_ICON, tools/render_icon).
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows/Windows.cmake)
elseif(UNIX AND NOT APPLE)
    include(${CMAKE_CURRENT_LIST_DIR}/linux/Linux.cmake)
endif()
