# The window program: its code as a library (the GUI tests and the start-up benchmark run the
# real windows from it) and the executable `zelmora` around main().
file(GLOB ZELMORA_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
list(REMOVE_ITEM ZELMORA_APP_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
add_library(zelmora_app STATIC ${ZELMORA_APP_SOURCES})
target_include_directories(zelmora_app PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_link_libraries(zelmora_app PUBLIC zelmora_core zelmora_simulator zelmora_settings Qt6::Widgets
    Qt6::Svg)

# The update check behind status panel 1 is a library of its own.
target_link_libraries(zelmora_app PUBLIC zelmora_update)

# Our pictures, drawn as SVG, under ":/pictures/<name>.svg".
file(GLOB ZELMORA_PICTURES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/*.svg)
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
