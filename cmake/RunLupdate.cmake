# Reads every text a user sees out of the sources into one .ts file, afresh,
# and reports any warning of lupdate's, and finding no text at all; with
# STRICT it fails on them.
#
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<repository> -DFOLDERS=<a,b,...>
#         -DTS_FILE=<file.ts> [-DSTRICT=ON] -P RunLupdate.cmake
#
# The engine, which knows no Qt, marks its tables with TAVRIN_TR_NOOP
# (reading/translatable.h); lupdate reads it as QT_TRANSLATE_NOOP.
string(REPLACE "," ";" folders "${FOLDERS}")
get_filename_component(ts_folder "${TS_FILE}" DIRECTORY)
file(MAKE_DIRECTORY "${ts_folder}")
# A file left from an earlier run would keep texts the sources dropped.
file(REMOVE "${TS_FILE}")

execute_process(
    COMMAND "${LUPDATE}" -extensions cpp,h -locations relative -I "${SOURCE_DIR}"
            -tr-function-alias QT_TRANSLATE_NOOP+=TAVRIN_TR_NOOP ${folders} -ts "${TS_FILE}"
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)

# lupdate prints its progress on standard output and every warning on
# standard error; a line that is not progress is a warning too.
string(REGEX REPLACE "\n$" "" lines "${output}${errors}")
string(REPLACE "\n" ";" lines "${lines}")
set(complaints "")
set(found "")
foreach(line IN LISTS lines)
    if(line MATCHES "^    Found ([0-9]+) source text")
        set(found ${CMAKE_MATCH_1})
    elseif(NOT line MATCHES "^(Scanning directory|Updating) '[^']*'\\.\\.\\.$")
        string(APPEND complaints "\n  ${line}")
    endif()
endforeach()

if(STRICT)
    set(level FATAL_ERROR)
else()
    set(level WARNING)
endif()
if(NOT result EQUAL 0 OR NOT complaints STREQUAL "")
    message(${level} "lupdate (exit status ${result}) warned:${complaints}")
endif()
if(found STREQUAL "" OR found EQUAL 0)
    message(${level} "lupdate found no text to translate in ${FOLDERS}")
endif()
message(STATUS "lupdate: ${found} texts in ${TS_FILE}")
