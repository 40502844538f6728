# SPDX-License-Identifier: GPL-3.0-or-later
# The layer rule: a file of a layer includes no file of a layer above it.
# The layers, from the bottom up: base (app/base/, profile/), controls
# (app/controls/), windows (windows/ and its folders), start-up (the files
# of app/ itself).
#
# Every #include line is read, quoted or in angle brackets, and its path is
# resolved as the compiler resolves it: a quoted path first from the
# including file's own folder, then, in either form, from each folder of the
# including file's layer and of the layers below it, which is where the
# build's include folders lie. The first file found is the one included;
# a path that reaches no file of the layers (a Qt or system header) is no
# concern of this check. A path that climbs out of its folder ("../") is
# followed like any other.
#
# The build runs this before it compiles any layer, so an upward include
# fails the build:
#   cmake -DROOT=SOURCE-FOLDER -P layers.cmake
if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=SOURCE-FOLDER -P layers.cmake")
endif()
cmake_path(ABSOLUTE_PATH ROOT NORMALIZE)
string(REGEX REPLACE "/$" "" ROOT "${ROOT}")

set(layers base controls windows startup)
set(base_globs app/base/*.h app/base/*.cpp profile/*.h profile/*.cpp)
set(controls_globs app/controls/*.h app/controls/*.cpp)
set(windows_globs windows/*.h windows/*.cpp)
set(startup_globs app/*.h app/*.cpp)
set(base_recurse FALSE)
set(controls_recurse FALSE)
set(windows_recurse TRUE)
set(startup_recurse FALSE)

# Every file of every layer beside its layer, and the folders each layer
# searches: its own (the folders above and every folder holding one of its
# files) and those of the layers below.
set(known_files)
set(known_owners)
set(search_folders)
foreach(layer IN LISTS layers)
    set(globs)
    foreach(glob IN LISTS ${layer}_globs)
        list(APPEND globs ${ROOT}/${glob})
        get_filename_component(folder ${ROOT}/${glob} DIRECTORY)
        list(APPEND search_folders ${folder})
    endforeach()
    if(${layer}_recurse)
        file(GLOB_RECURSE files ${globs})
    else()
        file(GLOB files ${globs})
    endif()
    if(NOT files)
        message(FATAL_ERROR "no sources found for the layer ${layer} under ${ROOT}")
    endif()
    set(${layer}_files ${files})
    foreach(file IN LISTS files)
        list(APPEND known_files ${file})
        list(APPEND known_owners ${layer})
        get_filename_component(folder ${file} DIRECTORY)
        list(APPEND search_folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES search_folders)
    set(${layer}_search ${search_folders})
endforeach()

set(faults 0)
set(level 0)
foreach(layer IN LISTS layers)
    foreach(file IN LISTS ${layer}_files)
        get_filename_component(own_folder ${file} DIRECTORY)
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*(<([^>]*)>|\"([^\"]*)\")")
                continue()
            endif()
            set(written "${CMAKE_MATCH_1}")
            set(included "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
            if(IS_ABSOLUTE "${included}")
                set(candidates "${included}")
            else()
                set(folders ${${layer}_search})
                if(written MATCHES "^\"")
                    list(PREPEND folders ${own_folder})
                endif()
                list(TRANSFORM folders APPEND "/${included}" OUTPUT_VARIABLE candidates)
            endif()
            set(found)
            foreach(candidate IN LISTS candidates)
                cmake_path(NORMAL_PATH candidate)
                if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
                    set(found "${candidate}")
                    break()
                endif()
            endforeach()
            if(NOT found)
                continue()
            endif()
            list(FIND known_files "${found}" index)
            if(index LESS 0)
                continue()
            endif()
            list(GET known_owners ${index} owner)
            list(FIND layers ${owner} owner_level)
            if(owner_level GREATER level)
                file(RELATIVE_PATH shown ${ROOT} ${file})
                file(RELATIVE_PATH target ${ROOT} ${found})
                message("${shown} (${layer}) includes ${written}, ${target} of ${owner}, a layer above it")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()
    endforeach()
    math(EXPR level "${level} + 1")
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) cross the layers upwards")
endif()
message(STATUS "every layer includes only itself and the layers below it")
