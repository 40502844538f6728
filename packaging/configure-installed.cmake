# Runs at install time, when the final prefix is known: writes the launcher
# and the desktop entry with the installed paths.
cmake_path(ABSOLUTE_PATH GAME_ASSET_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH GAME_PROGRAM BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
configure_file("${GAME_TEMPLATE_DIR}/hoclaptrinh.in" "${GAME_GENERATED_DIR}/hoclaptrinh" @ONLY)
configure_file("${GAME_TEMPLATE_DIR}/hoclaptrinh.desktop.in" "${GAME_GENERATED_DIR}/hoclaptrinh.desktop" @ONLY)
