# The window program: its code as a library (the GUI tests and the start-up benchmark run the
# real windows from it) and the executable `zelmora` around main().
add_library(zelmora_app STATIC
    FormControls.cpp FormControls.h
    TAnchorLayout.cpp TAnchorLayout.h
    TBuilderPage.cpp TBuilderPage.h
    TBuilderPageFiles.cpp
    TCodeStyler.cpp TCodeStyler.h
    TCodeViewer.cpp TCodeViewer.h
    TForm1.cpp TForm1.h
    TForm1Actions.cpp
    TForm1Diagnostics.cpp
    TForm1Layout.cpp
    TForm1Live.cpp
    TGeneratorPage.cpp TGeneratorPage.h
    TSimPanel.cpp TSimPanel.h
    TSimulatorView.cpp TSimulatorView.h
    TMenuTreeEditor.cpp TMenuTreeEditor.h
    TVqBsNoneResize.cpp TVqBsNoneResize.h
    TVqElideLabel.cpp TVqElideLabel.h
    TVqImage.cpp TVqImage.h
    TVqLinkLabel.cpp TVqLinkLabel.h
    TVqStatusBar.cpp TVqStatusBar.h
    TWindowDrag.cpp TWindowDrag.h
    TfrmAboutReg.cpp TfrmAboutReg.h
    TfrmProperties.cpp TfrmProperties.h
    VqAppTools.cpp VqAppTools.h
    ZelmoraStart.cpp ZelmoraStart.h
)
# Every file of the window code parses the same widget headers; they are compiled once.
target_precompile_headers(zelmora_app PRIVATE
    <QCheckBox> <QComboBox> <QFileDialog> <QLabel> <QLineEdit> <QMessageBox> <QMouseEvent>
    <QPainter> <QPlainTextEdit> <QPushButton> <QTreeWidget> <QWidget>)
target_include_directories(zelmora_app PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_link_libraries(zelmora_app PUBLIC zelmora_core zelmora_outline zelmora_simulator
    zelmora_settings Qt6::Widgets)

# The update check behind status panel 1 is a library of its own.
target_link_libraries(zelmora_app PUBLIC zelmora_update)

# Our pictures are drawn as SVG (resources/) and rendered into PNG by the build, so that the
# program needs no Qt SVG: each picture at every size the window shows it (name:WIDTHxHEIGHT,
# in device-independent pixels), for device pixel ratios 1, 1.5 and 2, under
# ":/pictures/<name>_<width>x<height>_<100|150|200>.png" (PicturePixmap in VqAppTools).
set(ZELMORA_PICTURES
    # The title bar (TForm1Layout.cpp, TForm1::UpdateMaximizeButton).
    titlebar:3000x48 logo:32x32 badge:60x24
    glow_min:37x41 glow_max:36x40 glow_close:63x39
    btn_min:32x23 btn_max:32x23 btn_restore:32x23 btn_close:53x23
    # The page tabs and the tool buttons (TForm1Layout.cpp, FormControls.cpp).
    tab_builder:24x24 tab_generator:24x24 tab_simulator:24x24
    icon_folder:20x20 icon_open:20x20 icon_save:20x20
    # The simulator's knob (TSimulatorView.cpp) and the about window (TfrmAboutReg.cpp).
    knob:48x48 about_background:450x350 about_header:303x39 about_close:24x24
    # The program's icon (AppIcon).
    app_icon:16x16 app_icon:24x24 app_icon:32x32 app_icon:48x48 app_icon:64x64
    app_icon:128x128 app_icon:256x256)
set(picture_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
file(MAKE_DIRECTORY ${picture_dir})
set(picture_files)
foreach(entry ${ZELMORA_PICTURES})
    string(REPLACE ":" ";" entry ${entry})
    list(GET entry 0 name)
    list(GET entry 1 size)
    set(svg ${CMAKE_CURRENT_SOURCE_DIR}/resources/${name}.svg)
    set(prefix ${picture_dir}/${name}_${size})
    set(pngs ${prefix}_100.png ${prefix}_150.png ${prefix}_200.png)
    add_custom_command(OUTPUT ${pngs}
        COMMAND ${ZELMORA_RENDER_ICON} --picture ${svg} ${prefix} ${size}
        DEPENDS ${svg} ${ZELMORA_RENDER_ICON_DEPENDS}
        COMMENT "Rendering the picture ${name} at ${size}"
        VERBATIM)
    list(APPEND picture_files ${pngs})
endforeach()
qt_add_resources(zelmora_app zelmora_pictures
    PREFIX /pictures
    BASE ${picture_dir}
    FILES ${picture_files})

add_executable(zelmora WIN32 main.cpp)
target_link_libraries(zelmora PRIVATE zelmora_app)
set_target_properties(zelmora PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
if(WIN32)
    set_target_properties(zelmora PROPERTIES OUTPUT_NAME Zelmora)
endif()
