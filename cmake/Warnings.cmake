# The same warnings for every target, with gcc and with clang. The builds that
# `./dev test` makes turn them into errors, so a new warning cannot land.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
  if(TAVRIN_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
  endif()
endif()
