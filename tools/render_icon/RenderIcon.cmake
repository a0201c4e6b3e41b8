# zelmora-render-icon renders our SVG pictures into PNG: the window's pictures (src/app) and the
# installers' icons (packaging). It needs Qt SVG and runs on the build machine, so it is built
# here only when Qt SVG is found and the build is not a cross build; otherwise
# ZELMORA_HOST_RENDER_ICON names one built for the build machine, and the program itself needs
# no Qt SVG. Sets ZELMORA_RENDER_ICON (the command) and ZELMORA_RENDER_ICON_DEPENDS.
set(ZELMORA_HOST_RENDER_ICON "" CACHE FILEPATH
    "A zelmora-render-icon built for this machine, for builds without Qt SVG or cross builds")

if(ZELMORA_HOST_RENDER_ICON)
    set(ZELMORA_RENDER_ICON ${ZELMORA_HOST_RENDER_ICON})
    set(ZELMORA_RENDER_ICON_DEPENDS ${ZELMORA_HOST_RENDER_ICON})
elseif(NOT CMAKE_CROSSCOMPILING AND TARGET Qt6::Svg)
    add_executable(zelmora-render-icon ${CMAKE_CURRENT_LIST_DIR}/render_icon.cpp)
    target_link_libraries(zelmora-render-icon PRIVATE Qt6::Gui Qt6::Svg)
    set(ZELMORA_RENDER_ICON $<TARGET_FILE:zelmora-render-icon>)
    set(ZELMORA_RENDER_ICON_DEPENDS zelmora-render-icon)
else()
    message(FATAL_ERROR "The window's pictures are rendered at build time by zelmora-render-icon, "
        "which needs Qt SVG on the build machine. Install Qt SVG, or build the tool in a build "
        "for this machine and name it with -DZELMORA_HOST_RENDER_ICON=<path>.")
endif()
