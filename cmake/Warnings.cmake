# Warnings are errors in our own code so that the build stays clean.
function(br_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  # clang has no form of -Wshadow limited to locals (its -Wshadow also flags members).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
endfunction()
