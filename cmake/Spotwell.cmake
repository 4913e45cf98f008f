# Build helpers shared by every area of the tree.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# LLVM's linker, where it is installed (the play and test commands install it), links the test
# programs and the game four times as fast as the system's.
find_program(SPOTWELL_LLD ld.lld)
if(SPOTWELL_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# A fuzz build instruments every library for coverage and checks it with the address and
# undefined-behaviour sanitizers, so that a fault deep inside a reader is both reached and caught.
if(SPOTWELL_FUZZ)
  # Without the function-type check: under coverage Clang 14 cannot place its prologue data in
  # coroutines ("Cannot represent a difference across sections").
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Line tables only: full debug information made GCC compile a fifth more slowly, and a crash's or
# a sanitizer's report still names the file and line of every frame (a Debug build keeps it all, to
# step through). Under both sanitizers GCC compiled -O2 three times as slowly as without them and -O1
# in half that; the tests run nearly three times as fast at -O1 as at -O0. A sanitizer build keeps
# the assertions.
if(SPOTWELL_SANITIZE)
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1")
else()
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
endif()

# Adds each listed folder that has a CMakeLists.txt.
function(sw_add_areas)
  foreach(area IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/CMakeLists.txt)
      add_subdirectory(${area})
    endif()
  endforeach()
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, in name order.
function(sw_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Our own code builds warning-free; third-party headers come in as system includes. Warnings turn
# into errors only where asked (-DCMAKE_COMPILE_WARNING_AS_ERROR=ON, as the test command does), so a
# packager's build with another compiler version still builds.
function(sw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 at -O3 takes `"text" + std::string(...)` for an overlapping copy inside libstdc++
    # (a known bug of GCC 12); the warning names no line of ours.
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # In a unity build every file is an include of the batch, so GCC takes a test fixture in an
    # anonymous namespace, the base of each test's class, for a header's type of internal linkage.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(SPOTWELL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # GCC 12 reports false maybe-uninitialized warnings in std::regex and std::function under ASan.
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
  endif()
endfunction()

# A library of our own code: sw_library(name SOURCES ... LIBS ...). Headers are found from the
# repository root ("engine/core/Log.h").
function(sw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_compile_definitions(${name} PUBLIC
    SPOTWELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SPOTWELL_CONTENT_DIR="${SPOTWELL_CONTENT_DIR}")
  sw_warnings(${name})
endfunction()

# A GoogleTest executable run through ctest, a process per test (or the whole program in one, with
# ONE_PROCESS), headless (its main selects SDL's offscreen video and dummy audio drivers). Outside a
# unity build GoogleTest's header comes precompiled: parsing it costs most test files more than their
# own code. Each program compiles its own, with its own flags, which every compiler takes (a header
# shared across programs would have to be built with the same definitions).
function(sw_test name)
  cmake_parse_arguments(ARG "ONE_PROCESS" "" "SOURCES;LIBS" ${ARGN})
  # A folder whose first sources are still being written must not break everyone's configure.
  if(NOT ARG_SOURCES)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  find_package(GTest REQUIRED)
  if(NOT TARGET sw_test_main)
    add_library(sw_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/HeadlessTestMain.cpp)
    target_link_libraries(sw_test_main PUBLIC GTest::gtest)
    sw_warnings(sw_test_main)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} sw_test_main)
  # A batch of a unity build parses the header once anyway, and no faster from a precompiled one.
  if(NOT CMAKE_UNITY_BUILD)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      # Through a precompiled header GCC 12 no longer takes libstdc++'s headers for system headers,
      # so its known false bounds, overflow and overread warnings on string copies reach the tests.
      target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
  endif()
  sw_warnings(${name})
  # A test program's own code drives the libraries, which keep the build's optimisation: at -Og GCC
  # compiles it in half the time of -O2 and, unlike at -O0, its loops over pictures stay quick. Under
  # the sanitizers -O0 takes a quarter less than -Og. (The support libraries serve the benchmarks too.)
  if(SPOTWELL_SANITIZE)
    target_compile_options(${name} PRIVATE -O0)
  elseif(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -Og)
  endif()
  if(ARG_ONE_PROCESS)
    # Its tests share one costly set-up of their suite, which a process per test would repeat. It
    # starts first: run last, its whole program ended the test run alone.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES COST 1000)
  else()
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# A Google Benchmark executable; the test command runs each once with a short minimum time.
function(sw_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  # A folder whose first sources are still being written must not break everyone's configure.
  if(NOT ARG_SOURCES)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  sw_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-bin)
endfunction()
