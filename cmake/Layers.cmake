# The build facts every layer may read: one generated header.
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_facts.h.in ${PROJECT_BINARY_DIR}/build_facts/build_facts.h @ONLY)
add_library(tavrin_build_facts INTERFACE)
target_include_directories(tavrin_build_facts INTERFACE ${PROJECT_BINARY_DIR}/build_facts)

# tavrin_layer(<target>...)
#
# Makes the headers of the calling folder's layer reachable, as
# "<folder>/<header>.h", only to targets that link one of <target>: each
# layer's include root holds a link to that layer's folder alone. A source
# that includes a header of a layer its library does not link (above it, or
# beside it) then fails to compile.
function(tavrin_layer)
  get_filename_component(layer "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${PROJECT_BINARY_DIR}/layers/${layer}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${layer}" SYMBOLIC)
  foreach(target IN LISTS ARGN)
    target_include_directories(${target} PUBLIC "${root}")
  endforeach()
endfunction()
