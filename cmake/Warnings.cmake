# Warnings are errors in our own code so that the build stays clean. clang has no form of -Wshadow
# limited to locals (its -Wshadow also flags members), so that one is for g++ only.
function(br_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
endfunction()
