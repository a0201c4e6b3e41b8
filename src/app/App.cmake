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
target_link_libraries(zelmora_app PUBLIC zelmora_core zelmora_outline zelmora_simulator zelmora_settings Qt6::Widgets
    Qt6::Svg)

# The update check behind status panel 1 is a library of its own.
target_link_libraries(zelmora_app PUBLIC zelmora_update)

# Our pictures, drawn as SVG, under ":/pictures/<name>.svg".
set(ZELMORA_PICTURES
    about_background.svg about_close.svg about_header.svg app_icon.svg badge.svg
    btn_close.svg btn_max.svg btn_min.svg btn_restore.svg
    glow_close.svg glow_max.svg glow_min.svg
    icon_folder.svg icon_open.svg icon_save.svg
    knob.svg logo.svg tab_builder.svg tab_generator.svg tab_simulator.svg titlebar.svg)
list(TRANSFORM ZELMORA_PICTURES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/resources/)
qt_add_resources(zelmora_app zelmora_pictures
    PREFIX /pictures
    BASE ${CMAKE_CURRENT_SOURCE_DIR}/resources
    FILES ${ZELMORA_PICTURES})

add_executable(zelmora WIN32 main.cpp)
target_link_libraries(zelmora PRIVATE zelmora_app)
set_target_properties(zelmora PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
if(WIN32)
    set_target_properties(zelmora PROPERTIES OUTPUT_NAME Zelmora)
endif()
