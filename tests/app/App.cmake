# Tests of the window program. They run the real windows: offscreen, or under xvfb-run where
# a real window system is needed (masks, the system's move and resize).

# Helpers the window tests share (answering dialogs, finding controls), compiled once.
add_library(zelmora_app_testsupport STATIC AppTestSupport.cpp AppTestSupport.h)
target_link_libraries(zelmora_app_testsupport PUBLIC zelmora_app Qt6::Test)
target_include_directories(zelmora_app_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
zelmora_use_test_pch(zelmora_app_testsupport)

zelmora_add_test(tst_form1 SOURCES tst_form1.cpp
    LIBS zelmora_app_testsupport zelmora_golden_support LABELS app gui)
zelmora_add_test(tst_layout SOURCES tst_layout.cpp LIBS zelmora_app_testsupport LABELS app gui)
zelmora_add_test(tst_editor SOURCES tst_editor.cpp LIBS zelmora_app_testsupport LABELS app gui)
zelmora_add_test(tst_feedback SOURCES tst_feedback.cpp LIBS zelmora_app_testsupport LABELS app gui)
zelmora_add_test(tst_liveedit SOURCES tst_liveedit.cpp LIBS zelmora_app_testsupport LABELS app gui)
zelmora_add_test(tst_codestyler SOURCES tst_codestyler.cpp LIBS zelmora_app LABELS app)
# The pictures rendered at build time, at device pixel ratios 1, 1.5 and 2.
zelmora_add_test(tst_pictures SOURCES tst_pictures.cpp LIBS zelmora_app_testsupport LABELS app gui)
get_test_property(tst_pictures ENVIRONMENT pictures_environment)
foreach(scale 1.5 2)
    add_test(NAME tst_pictures_x${scale} COMMAND tst_pictures)
    set_tests_properties(tst_pictures_x${scale} PROPERTIES
        ENVIRONMENT "${pictures_environment};QT_SCALE_FACTOR=${scale}"
        LABELS "app;gui"
        TIMEOUT ${ZELMORA_TEST_TIMEOUT})
endforeach()

# Frame, title bar and about window shape on a real X server: CTest starts the test through
# xvfb-run, which brings up its own server. Not registered where xvfb-run is missing, nor on
# Windows, which has no X server.
if(NOT WIN32)
    find_program(XVFB_RUN_EXE xvfb-run)
    find_package(X11 REQUIRED) # to read the window titles the X server holds
    add_executable(tst_frame tst_frame.cpp X11WindowName.cpp X11WindowName.h X11Input.cpp
        X11Input.h)
    target_link_libraries(tst_frame PRIVATE Qt6::Test zelmora_app_testsupport X11::X11 X11::Xtst)
    zelmora_use_test_pch(tst_frame)
    if(XVFB_RUN_EXE)
        set(frame_home ${CMAKE_CURRENT_BINARY_DIR}/home-tst_frame)
        add_test(NAME tst_frame
            COMMAND ${XVFB_RUN_EXE} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:tst_frame>)
        set_tests_properties(tst_frame PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=xcb;HOME=${frame_home};XDG_CONFIG_HOME=${frame_home}/.config;XDG_DATA_HOME=${frame_home}/.local/share;XDG_CACHE_HOME=${frame_home}/.cache;XDG_RUNTIME_DIR=${frame_home}/run"
            LABELS "app;gui;xvfb;timing"
            RUN_SERIAL TRUE
            TIMEOUT 600)
        # The title bar once more under a real window manager, which takes the pointer over
        # for the system's move: a double click must still reach the window.
        find_program(OPENBOX_EXE openbox)
        if(OPENBOX_EXE)
            add_test(NAME tst_frame_wm
                COMMAND ${XVFB_RUN_EXE} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:tst_frame>
                    titleBarDoubleClickUnderWindowManager)
            set_tests_properties(tst_frame_wm PROPERTIES
                ENVIRONMENT "ZELMORA_TEST_WINDOW_MANAGER=${OPENBOX_EXE};QT_QPA_PLATFORM=xcb;HOME=${frame_home};XDG_CONFIG_HOME=${frame_home}/.config;XDG_DATA_HOME=${frame_home}/.local/share;XDG_CACHE_HOME=${frame_home}/.cache;XDG_RUNTIME_DIR=${frame_home}/run"
                LABELS "app;gui;xvfb;timing"
                RUN_SERIAL TRUE
                TIMEOUT 300)
        endif()
    endif()
endif()

# The screenshot of the main window for the README (scripts/screenshot.sh runs it under Xvfb).
add_executable(zelmora_screenshot zelmora_screenshot.cpp)
target_link_libraries(zelmora_screenshot PRIVATE zelmora_app_testsupport Qt6::Test)
zelmora_use_test_pch(zelmora_screenshot)

# The simulator page, driven through real key, wheel and mouse events.
zelmora_add_test(tst_simulatorview SOURCES tst_simulatorview.cpp
    LIBS zelmora_app_testsupport zelmora_simtest LABELS app gui simulator timing)
# A walk recorded in the window is checked again by the command line.
target_compile_definitions(tst_simulatorview PRIVATE ZELMORA_CLI="$<TARGET_FILE:zelmora-cli>")
add_dependencies(tst_simulatorview zelmora-cli)
