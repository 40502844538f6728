# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the Windows program itself, run on this machine: what its .exe
# files carry, and the real game under Wine on a virtual display.
string(REGEX REPLACE "windres$" "" mingw_tool_prefix "${CMAKE_RC_COMPILER}")
set(windows_tools ${PROJECT_SOURCE_DIR}/tools/windows)

add_test(NAME exe_game COMMAND ${windows_tools}/check-exe.sh
    ${mingw_tool_prefix} game $<TARGET_FILE:hoclaptrinh> ${PROJECT_VERSION})
add_test(NAME exe_assetcheck COMMAND ${windows_tools}/check-exe.sh
    ${mingw_tool_prefix} console $<TARGET_FILE:assetcheck> ${PROJECT_VERSION})
add_test(NAME exe_classfolder COMMAND ${windows_tools}/check-exe.sh
    ${mingw_tool_prefix} tool $<TARGET_FILE:classfolder> ${PROJECT_VERSION})
add_test(NAME exe_classfolderconsole COMMAND ${windows_tools}/check-exe.sh
    ${mingw_tool_prefix} console $<TARGET_FILE:classfolderconsole> ${PROJECT_VERSION})

# Tells where Windows has put a window, for the test below.
add_executable(windowprobe ${windows_tools}/windowprobe.cpp)
target_link_options(windowprobe PRIVATE -municode)

add_test(NAME launch_wine COMMAND ${windows_tools}/launch-wine.sh
    $<TARGET_FILE:hoclaptrinh> $<TARGET_FILE:windowprobe> $<TARGET_FILE:gamelayout> ${PROJECT_SOURCE_DIR}/assets
    ${PROJECT_SOURCE_DIR}/docs/screens ${CMAKE_CURRENT_BINARY_DIR}/launch-wine)
set_tests_properties(launch_wine PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE)

# The class-folder tool under Wine, beside the game as the zip lays it out:
# its window opens; from a command prompt it makes a class folder with a
# teacher's photo and the shortcuts; the shortcut reads back as Explorer
# reads it, and the game started from it shows the class's picture.
add_test(NAME classfolder_wine COMMAND ${windows_tools}/classfolder-wine.sh
    ${CMAKE_BINARY_DIR}/zip/hoclaptrinh-${PROJECT_VERSION}-windows-x64 $<TARGET_FILE:windowprobe>
    $<TARGET_FILE:linkprobe> $<TARGET_FILE:gamelayout> ${CMAKE_CURRENT_BINARY_DIR}/classfolder-wine)
set_tests_properties(classfolder_wine PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)

# Reads a shortcut as Explorer does, for the tests below.
add_executable(linkprobe ${windows_tools}/linkprobe.cpp)
target_link_options(linkprobe PRIVATE -municode)
target_link_libraries(linkprobe PRIVATE ole32 uuid)

# The installer that make-zip.sh makes from the zip's folder, installed,
# played, upgraded and uninstalled under Wine.
set(windows_package hoclaptrinh-${PROJECT_VERSION}-windows-x64)
add_test(NAME install_wine COMMAND ${windows_tools}/install-wine.sh
    ${CMAKE_BINARY_DIR}/${windows_package}-setup.exe ${CMAKE_BINARY_DIR}/zip/${windows_package}
    ${PROJECT_VERSION} ${PROJECT_SOURCE_DIR}/resources/hoclaptrinh.ico
    $<TARGET_FILE:windowprobe> $<TARGET_FILE:linkprobe> $<TARGET_FILE:gamelayout>
    ${PROJECT_SOURCE_DIR}/docs/screens ${CMAKE_CURRENT_BINARY_DIR}/install-wine)
set_tests_properties(install_wine PROPERTIES TIMEOUT 480 RUN_SERIAL TRUE)

# Each program writes a linker map beside it: the libraries, and which of
# their objects, that went into it. check-licences.sh finds in it every
# part that needs its licence in the zip's licences folder.
set(windows_programs hoclaptrinh assetcheck classfolder classfolderconsole)
foreach(program IN LISTS windows_programs)
    target_link_options(${program} PRIVATE "-Wl,-Map=$<TARGET_FILE:${program}>.map")
endforeach()

# The zip's licences folder has the licence of every part the linker put
# into the programs.
cmake_path(GET Qt6_DIR PARENT_PATH qt_prefix)
cmake_path(GET qt_prefix PARENT_PATH qt_prefix)
cmake_path(GET qt_prefix PARENT_PATH qt_prefix)
add_test(NAME licences COMMAND ${windows_tools}/check-licences.sh
    ${CMAKE_BINARY_DIR}/${windows_package}.zip ${qt_prefix}
    $<TARGET_FILE:hoclaptrinh>.map $<TARGET_FILE:assetcheck>.map
    $<TARGET_FILE:classfolder>.map $<TARGET_FILE:classfolderconsole>.map)
