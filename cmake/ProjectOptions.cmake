# Compiler warnings, sanitizers and ccache for every target of the project.

# Paths below the source folder are hashed relative to it and the working folder not at all, so a
# clone in another folder (a CI checkout) finds what an earlier clone compiled.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(_ccache ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_ccache})
  set(CMAKE_C_COMPILER_LAUNCHER ${_ccache})
endif()

add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic>)
# CI builds with WARNINGS_AS_ERRORS=ON (.ci/run): the project's code stays free of warnings.
option(WARNINGS_AS_ERRORS "Make every warning of the project's code an error" OFF)
if(WARNINGS_AS_ERRORS)
  target_compile_options(project_warnings INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Werror>)
endif()

add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(project_options INTERFACE
  $<$<OR:$<CONFIG:Debug>,$<BOOL:${GAME_DEBUG_TOOLS}>>:GAME_DEBUG_TOOLS=1>)

if(SANITIZE)
  string(REPLACE "," ";" _sanitizers "${SANITIZE}")
  foreach(_s IN LISTS _sanitizers)
    target_compile_options(project_options INTERFACE -fsanitize=${_s} -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE -fsanitize=${_s})
  endforeach()
endif()

# Fuzz builds: every layer carries coverage for libFuzzer and both sanitizers; an undefined
# behaviour stops the run like a crash (fuzz/CMakeLists.txt).
if(BUILD_FUZZERS)
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    # clang 14 cannot assemble the function-type checks of some inline functions
    -fno-sanitize=function)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
