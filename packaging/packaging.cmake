# Installing and packaging the game.
#
# The program goes to lib/hoclaptrinh/, its pictures and hero profile to
# share/hoclaptrinh/, and bin/hoclaptrinh starts it there. Only the game's
# own files are installed, all in the component "game".
include(GNUInstallDirs)

set(game_asset_dir ${CMAKE_INSTALL_DATADIR}/hoclaptrinh)
set(game_program_dir ${CMAKE_INSTALL_LIBDIR}/hoclaptrinh)
set(game_generated_dir ${PROJECT_BINARY_DIR}/packaging)

# The program uses the system's Qt: no run-time search path of its own.
set_target_properties(hoclaptrinh PROPERTIES INSTALL_RPATH "")
install(TARGETS hoclaptrinh RUNTIME DESTINATION ${game_program_dir} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/img ${PROJECT_SOURCE_DIR}/assets/data
    DESTINATION ${game_asset_dir} COMPONENT game)

# The launcher and the desktop entry name the installed folders, which are
# known only at install time (cmake --install --prefix, or CPack's /usr).
install(CODE "
    set(GAME_ASSET_DIR \"${game_asset_dir}\")
    set(GAME_PROGRAM \"${game_program_dir}/hoclaptrinh\")
    set(GAME_TEMPLATE_DIR \"${CMAKE_CURRENT_LIST_DIR}\")
    set(GAME_GENERATED_DIR \"${game_generated_dir}\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/configure-installed.cmake\")
" COMPONENT game)
install(PROGRAMS ${game_generated_dir}/hoclaptrinh DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(FILES ${game_generated_dir}/hoclaptrinh.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)

foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/hoclaptrinh-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME hoclaptrinh.png COMPONENT game)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hoclaptrinh)
set(CPACK_PACKAGE_VENDOR "Học lập trình")
set(CPACK_PACKAGE_CONTACT "Nhóm Học lập trình <hoclaptrinh@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trò chơi học lập trình Pascal (a game for learning Pascal)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_PACKAGE_NAME hoclaptrinh)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Một trò chơi nhỏ bằng tiếng Việt: chọn nhân vật, đọc giới thiệu về
lập trình và ngôn ngữ Pascal, rồi vào bài học đầu tiên.

A small Vietnamese learning game: choose a hero, read an introduction
to programming and the Pascal language, then start the first lesson.")
# The X11 platform plugin comes with libqt6gui6. Where Tahoma is missing
# the game draws its Vietnamese texts in DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 11), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), fonts-dejavu-core, fonts-dejavu-extra")

include(CPack)
