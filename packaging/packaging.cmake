# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game, as debian/rules does for the Debian package.
#
# The program goes to lib/hoclaptrinh/ (Debian's lib/<multiarch>/hoclaptrinh/),
# its pictures and hero profile to share/hoclaptrinh/, and bin/hoclaptrinh
# starts it there. Only the game's own files are installed, all in the
# component "game"; the copyright and changelog are debian/'s.
set(game_id io.github.hoclaptrinh.hoclaptrinh)
set(game_generated_dir ${PROJECT_BINARY_DIR}/packaging)

# The program uses the system's Qt: no run-time search path of its own.
set_target_properties(hoclaptrinh PROPERTIES INSTALL_RPATH "")
install(TARGETS hoclaptrinh RUNTIME DESTINATION ${game_program_dir} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/img ${PROJECT_SOURCE_DIR}/assets/data
    DESTINATION ${game_asset_dir} COMPONENT game)

# The launcher finds the data and the program from its own place, so the
# same file serves every prefix (cmake --install --prefix, the package's /usr) and
# installing writes nothing into the build tree.
configure_file(${CMAKE_CURRENT_LIST_DIR}/hoclaptrinh.in ${game_generated_dir}/hoclaptrinh @ONLY)
install(PROGRAMS ${game_generated_dir}/hoclaptrinh DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)

# Software centres match the metainfo to the menu entry by the file name.
# The class-folder tool has a menu entry of its own, for teachers.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${game_id}.desktop ${CMAKE_CURRENT_LIST_DIR}/${game_id}-lop.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${game_id}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

foreach(size IN LISTS game_icon_sizes)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/hoclaptrinh-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME hoclaptrinh.png COMPONENT game)
endforeach()

# The manual page is compressed the way Debian wants it (gzip -9n: no name
# and no time stamp, so every build gives the same bytes). It is made with
# the program, because installing the program needs it.
add_custom_command(OUTPUT ${game_generated_dir}/hoclaptrinh.6.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/hoclaptrinh.6 ${game_generated_dir}/hoclaptrinh.6
    COMMAND gzip -9nf ${game_generated_dir}/hoclaptrinh.6
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/hoclaptrinh.6
    VERBATIM)
add_custom_target(gamedocs DEPENDS ${game_generated_dir}/hoclaptrinh.6.gz)
add_dependencies(hoclaptrinh gamedocs)
install(FILES ${game_generated_dir}/hoclaptrinh.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
