# SPDX-License-Identifier: GPL-3.0-or-later
# One case of the layer check: a copy of tests/layertree in WORK/src, the
# files of WRITE (path and text, by turns, from WORK) written into it or into
# its build folder WORK/build, the symbolic links of LINK (path and where it
# points, by turns) made, then the tree built with GENERATOR. A case that
# REFUSES must fail, naming the object, the file it read and both layers, and
# fail again when built a second time; one that refuses nothing must build.
# In a text, @source@ is the copy's folder and @climb@ the way up to it from
# the build's include folder of the windows.
#   cmake -DGAME_SOURCE_DIR=... -DWORK=... -DGENERATOR=... [-DWRITE=...]
#         [-DLINK=...] [-DREFUSES=...] -P layercheck.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${GAME_SOURCE_DIR}/tests/layertree/ DESTINATION ${WORK}/src)
set(source ${WORK}/src)
file(RELATIVE_PATH climb ${WORK}/build/windows/autogen/include ${source})

while(WRITE)
    list(POP_FRONT WRITE path text)
    string(CONFIGURE "${text}\n" text @ONLY)
    file(WRITE ${WORK}/${path} "${text}")
endwhile()
while(LINK)
    list(POP_FRONT LINK path points_to)
    file(CREATE_LINK ${points_to} ${WORK}/${path} SYMBOLIC)
endwhile()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${WORK}/build -G ${GENERATOR}
    -DGAME_SOURCE_DIR=${GAME_SOURCE_DIR}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the tree does not configure:\n${output}")
endif()

foreach(round first second)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
    if(NOT REFUSES)
        if(failed)
            message(FATAL_ERROR "the tree breaks no layer, yet its build fails:\n${output}")
        endif()
        message(STATUS "built, as it breaks no layer")
        return()
    endif()
    string(REGEX REPLACE "([][.()+*?^$\\])" "\\\\\\1" expected "${REFUSES}")
    if(NOT failed OR NOT output MATCHES "\n[^\n]*/${expected}\n")
        message(FATAL_ERROR "the ${round} build should fail with \".../${REFUSES}\", "
            "and ${failed}:\n${output}")
    endif()
    message(STATUS "the ${round} build refused: ${REFUSES}")
endforeach()
