# SPDX-License-Identifier: GPL-3.0-or-later
# The layer rule: no object of a layer is compiled from a file of a layer
# above it. The layers, from the bottom up, by where a file really lies in
# the source tree (symbolic links followed):
#   base      app/base/ and profile/
#   controls  app/controls/
#   windows   windows/ and its folders
#   startup   the files of app/ itself
#   tools     tools/ and its folders
# A file of the source tree in none of them (tests/, bench/, fuzz/) is above
# them all. Files outside the source tree (Qt's, the system's, those the
# build generates in its own folder) are no concern of the rule, but the
# files they include are: the compiler lists those too.
#
# check_layer(target layer) makes the rule part of the target's build: once
# its C and C++ objects are compiled, it reads the files the compiler says
# it read for each (`ninja -t deps` with Ninja, the depfile kept beside each
# object with the Unix Makefiles), resolves each path with realpath, and
# fails the build, naming the object, the file and both layers, when one
# lies in a layer above. It then removes the target's library or program,
# so that the next build checks again. Whatever the form of the #include
# (a macro, a comment, a continued line, a climbing path, #include_next,
# an include folder of the build, a link), what the compiler read is what
# is checked.
set(layer_names base controls windows startup tools)
# "folder/*" is the files of that folder, "folder/**" those of its folders too.
set(layer_base app/base/** profile/**)
set(layer_controls app/controls/**)
set(layer_windows windows/**)
set(layer_startup app/*)
set(layer_tools tools/**)

function(check_layer target layer)
    if(NOT layer IN_LIST layer_names)
        message(FATAL_ERROR "check_layer(${target} ${layer}): the layers are ${layer_names}")
    endif()
    if(NOT CMAKE_GENERATOR MATCHES "^(Ninja|Unix Makefiles)$")
        message(FATAL_ERROR "The layer check reads the compiler's dependencies where Ninja "
            "or the Unix Makefiles keep them, not where ${CMAKE_GENERATOR} does: "
            "configure with -G Ninja or -G \"Unix Makefiles\".")
    endif()
    file(REAL_PATH ${CMAKE_SOURCE_DIR} source_dir)
    file(REAL_PATH ${CMAKE_BINARY_DIR} build_dir)
    if(source_dir STREQUAL build_dir)
        message(FATAL_ERROR "The layer check tells the build's own files from the sources by "
            "their folder: build in a folder of its own (cmake -B build).")
    endif()
    # The compiler writes relative paths from where it runs: Ninja runs it in
    # the top of the build folder, the Makefiles in the target's own.
    if(CMAKE_GENERATOR STREQUAL "Ninja")
        set(compiled_in ${CMAKE_BINARY_DIR})
    else()
        get_target_property(compiled_in ${target} BINARY_DIR)
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DTARGET=${target} -DLAYER=${layer}
            -DOBJECTS=$<TARGET_OBJECTS:${target}> -DOUTPUT=$<TARGET_FILE:${target}>
            -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DCOMPILED_IN=${compiled_in} -DNINJA=$<$<STREQUAL:${CMAKE_GENERATOR},Ninja>:${CMAKE_MAKE_PROGRAM}>
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        VERBATIM)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    return()
endif()

# Run by the build after it compiled TARGET's OBJECTS.
file(REAL_PATH ${SOURCE_DIR} source_dir)
file(REAL_PATH ${BUILD_DIR} build_dir)
list(FIND layer_names ${LAYER} level)
list(FILTER OBJECTS INCLUDE REGEX "\\.(c|cc|cpp|cxx)\\.o(bj)?$")

# The layer of the file at the real path `file`: nothing when it lies
# outside the source tree or in the build folder, "no layer" when it lies
# elsewhere in the source tree outside every layer.
function(layer_of file out)
    set(${out} "" PARENT_SCOPE)
    cmake_path(IS_PREFIX build_dir "${file}" in_build)
    cmake_path(IS_PREFIX source_dir "${file}" in_sources)
    if(in_build OR NOT in_sources)
        return()
    endif()
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    foreach(layer IN LISTS layer_names)
        foreach(pattern IN LISTS layer_${layer})
            string(REGEX REPLACE "/\\*\\*?$" "" top "${pattern}")
            if(pattern MATCHES "\\*\\*$")
                cmake_path(IS_PREFIX top "${folder}" inside)
            else()
                string(COMPARE EQUAL "${top}" "${folder}" inside)
            endif()
            if(inside)
                set(${out} ${layer} PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endforeach()
    set(${out} "no layer" PARENT_SCOPE)
endfunction()

# The files that the compiler says it read for `object`, each checked.
set(faults 0)
set(objects 0)
function(check_object object)
    foreach(entry IN LISTS ARGN)
        file(REAL_PATH "${entry}" file BASE_DIRECTORY ${COMPILED_IN})
        if(NOT EXISTS "${file}")
            message(FATAL_ERROR "${object} was compiled from ${entry}, which is not at ${file}: "
                "the layers of ${TARGET} cannot be checked")
        endif()
        layer_of("${file}" owner)
        list(FIND layer_names "${owner}" owner_level)
        if(NOT owner STREQUAL "" AND (owner_level LESS 0 OR owner_level GREATER level))
            file(RELATIVE_PATH shown ${source_dir} ${file})
            message("${object} (${TARGET}, layer ${LAYER}) read ${shown} (${owner})")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
    math(EXPR objects "${objects} + 1")
    set(faults ${faults} PARENT_SCOPE)
    set(objects ${objects} PARENT_SCOPE)
endfunction()

if(NINJA)
    set(names)
    foreach(object IN LISTS OBJECTS)
        file(RELATIVE_PATH name ${BUILD_DIR} ${object})
        list(APPEND names ${name})
    endforeach()
    execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t deps ${names}
        OUTPUT_VARIABLE listing ERROR_VARIABLE listing RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${NINJA} -t deps ${names} failed:\n${listing}")
    endif()
    # "object: #deps N, ...", then the files it read, a line each with four
    # spaces before it, and an empty line.
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" listing "${listing}")
    set(object)
    foreach(line IN LISTS listing)
        if(line MATCHES "^    (.+)$")
            list(APPEND files "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^([^ ].*): #deps [0-9]+,")
            set(object "${CMAKE_MATCH_1}")
            set(files)
        elseif(line STREQUAL "" AND object)
            check_object(${object} ${files})
            set(object)
        elseif(line MATCHES "^([^ ].*): deps not found")
            message(FATAL_ERROR "Ninja knows no files that ${CMAKE_MATCH_1} was compiled from: "
                "the layers of ${TARGET} cannot be checked")
        endif()
    endforeach()
else()
    foreach(object IN LISTS OBJECTS)
        if(NOT EXISTS ${object}.d)
            message(FATAL_ERROR "${object}.d is missing: the compiler wrote no list of the files "
                "it read, and the layers of ${TARGET} cannot be checked")
        endif()
        # One make rule, "object: file file \", spaces in names escaped.
        file(READ ${object}.d files)
        string(REGEX REPLACE "\\\\\r?\n" " " files "${files}")
        string(REGEX REPLACE "\n.*" "" files "${files}")
        string(FIND "${files}" ": " colon)
        math(EXPR colon "${colon} + 2")
        string(SUBSTRING "${files}" ${colon} -1 files)
        string(REPLACE "\\ " "\t" files "${files}")
        string(REPLACE ";" "\\;" files "${files}")
        string(REGEX REPLACE " +" ";" files "${files}")
        string(REPLACE "\t" " " files "${files}")
        file(RELATIVE_PATH name ${BUILD_DIR} ${object})
        check_object(${name} ${files})
    endforeach()
endif()

list(LENGTH OBJECTS expected)
if(NOT objects EQUAL expected)
    message(FATAL_ERROR "found the files read for ${objects} of the ${expected} objects of ${TARGET}")
endif()
if(faults GREATER 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "${TARGET}, of the layer ${LAYER}, is compiled from ${faults} file(s) "
        "of a layer above it; removed ${OUTPUT} so that the next build checks again")
endif()
