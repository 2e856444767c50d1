# Shared build settings and the helpers every folder's CMakeLists uses.

# Same inputs must give bit-identical physics and game results on every build
# and machine: no fused multiply-add contraction, no fast-math, no -march=native.
add_library(pm_options INTERFACE)
target_compile_options(pm_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -ffp-contract=off -fno-fast-math)
target_include_directories(pm_options INTERFACE ${PROJECT_SOURCE_DIR})
if(PM_WARNINGS_AS_ERRORS)
  target_compile_options(pm_options INTERFACE -Werror)
endif()
if(PM_SANITIZE)
  target_compile_options(pm_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pm_options INTERFACE -fsanitize=address,undefined)
endif()

# cpp-httplib, for the game's server and the tests' own servers. Debian builds
# it as a library with TLS and compression switched on; its pkg-config file
# carries the same switches to our side of the header.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)

# pm_module(<target> [DEPS <targets...>]): a static library of every .cpp in
# the calling folder (a header-only folder makes an interface library).
function(pm_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC pm_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE pm_options ${ARG_DEPS})
  endif()
endfunction()

# pm_tests(<target> [DEPS <targets...>]): one GoogleTest executable of every
# *_test.cpp in the calling folder, registered with CTest test by test.
# Every test binary starts in tests/support/test_main.cpp, which sets the
# headless environment (offscreen video, null audio, the source tree's assets).
find_package(GTest QUIET)
include(GoogleTest)
add_library(pm_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
target_link_libraries(pm_test_main PUBLIC GTest::gtest GTest::gmock)
target_compile_definitions(pm_test_main PRIVATE PM_TEST_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
function(pm_tests target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE pm_options ${ARG_DEPS} pm_test_main)
  gtest_discover_tests(${target} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# pm_bench(<target> <source> [DEPS <targets...>]): a Google Benchmark executable.
find_package(benchmark QUIET)
function(pm_bench target source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE pm_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# pm_add_subfolders(): adds every direct subfolder that has a CMakeLists.txt,
# so a new facility joins the build by existing.
function(pm_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
