# The texts a user sees, for translators: the `translations` target reads
# them out of the sources with lupdate (Debian: qt6-l10n-tools) into
# build/translations/tavrin.ts, the file a translation starts from. The long
# texts of content/ are not among them: a translation ships content files of
# its own.
find_program(TAVRIN_LUPDATE lupdate HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)

# The folders whose sources hold what a user sees.
set(TAVRIN_TRANSLATED_FOLDERS reading kit entry display explore keep shell)
set(TAVRIN_TS_FILE "${PROJECT_BINARY_DIR}/translations/tavrin.ts")

# tavrin_lupdate_command(<variable> <ts file> [STRICT])
#
# Sets <variable> to the command that runs lupdate over those folders into
# <ts file> and reports any warning; with STRICT, a warning fails it. The
# target passes warnings on, so that the build goes on; the test fails.
function(tavrin_lupdate_command variable ts_file)
  cmake_parse_arguments(PARSE_ARGV 2 arg "STRICT" "" "")
  list(JOIN TAVRIN_TRANSLATED_FOLDERS "," folders)
  set(${variable} "${CMAKE_COMMAND}" "-DLUPDATE=${TAVRIN_LUPDATE}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
      "-DFOLDERS=${folders}" "-DTS_FILE=${ts_file}" "-DSTRICT=${arg_STRICT}"
      -P "${PROJECT_SOURCE_DIR}/cmake/RunLupdate.cmake" PARENT_SCOPE)
endfunction()

set(translated_sources "")
foreach(folder IN LISTS TAVRIN_TRANSLATED_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp"
       "${PROJECT_SOURCE_DIR}/${folder}/*.h")
  list(APPEND translated_sources ${folder_sources})
endforeach()

tavrin_lupdate_command(lupdate_command "${TAVRIN_TS_FILE}")
add_custom_command(OUTPUT "${TAVRIN_TS_FILE}"
    COMMAND ${lupdate_command}
    DEPENDS ${translated_sources} "${PROJECT_SOURCE_DIR}/cmake/RunLupdate.cmake"
    COMMENT "Reading the texts to translate into ${TAVRIN_TS_FILE}"
    VERBATIM)
add_custom_target(translations DEPENDS "${TAVRIN_TS_FILE}")
