# SPDX-License-Identifier: GPL-3.0-or-later
# Installing and packaging the game.
#
# The program goes to lib/hoclaptrinh/, its pictures and hero profile to
# share/hoclaptrinh/, and bin/hoclaptrinh starts it there. Only the game's
# own files are installed, all in the component "game".
set(game_id io.github.hoclaptrinh.hoclaptrinh)
set(game_generated_dir ${PROJECT_BINARY_DIR}/packaging)

# The program uses the system's Qt: no run-time search path of its own.
set_target_properties(hoclaptrinh PROPERTIES INSTALL_RPATH "")
install(TARGETS hoclaptrinh RUNTIME DESTINATION ${game_program_dir} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/img ${PROJECT_SOURCE_DIR}/assets/data
    DESTINATION ${game_asset_dir} COMPONENT game)

# The launcher finds the data and the program from its own place, so the
# same file serves every prefix (cmake --install --prefix, CPack's /usr) and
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

# The manual page and the changelog are compressed the way Debian wants them
# (gzip -9n: no name and no time stamp, so every build gives the same bytes).
# They are made with the program, because installing the program needs them.
set(game_gzipped_docs)
foreach(doc hoclaptrinh.6 changelog)
    add_custom_command(OUTPUT ${game_generated_dir}/${doc}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/${doc} ${game_generated_dir}/${doc}
        COMMAND gzip -9nf ${game_generated_dir}/${doc}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${doc}
        VERBATIM)
    list(APPEND game_gzipped_docs ${game_generated_dir}/${doc}.gz)
endforeach()
add_custom_target(gamedocs DEPENDS ${game_gzipped_docs})
add_dependencies(hoclaptrinh gamedocs)
install(FILES ${game_generated_dir}/hoclaptrinh.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${game_generated_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT game)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hoclaptrinh)
set(CPACK_PACKAGE_VENDOR "Học lập trình")
# The project has no domain and no mailing list of its own; the reserved
# top-level domain .invalid says so openly instead of inventing an address.
set(CPACK_PACKAGE_CONTACT "Nhóm Học lập trình <noreply@hoclaptrinh.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trò chơi học lập trình Pascal (a game for learning Pascal)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_PACKAGE_NAME hoclaptrinh)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A learning program for pupils rather than a pastime, so it belongs to
# education: its launcher then stays in /usr/bin, which is on every user's
# PATH, where the section games would want it in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Một trò chơi nhỏ bằng tiếng Việt: chọn nhân vật, đọc giới thiệu về
lập trình và ngôn ngữ Pascal, rồi vào bài học đầu tiên.

A small Vietnamese learning game: choose a hero, read an introduction
to programming and the Pascal language, then start the first lesson.")
# dpkg-shlibdeps works out the libraries (Qt, the C and C++ run-times);
# the X11 platform plugin comes with libqt6gui6. The fonts are not linked:
# where Tahoma is missing the game draws its Vietnamese texts in DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
# Where no X server is at hand, a Wayland session runs the game natively.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
