# Every target of ours builds with the same warnings. They are errors only where BR_WERROR is on
# (the developer presets and CI), so a newer compiler's new warning never stops a newcomer's build.
# clang has no form of -Wshadow limited to locals (its -Wshadow also flags members), so that one
# is for g++ only.
function(br_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    $<$<BOOL:${BR_WERROR}>:-Werror>
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
endfunction()
