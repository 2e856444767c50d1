# Shared build settings and the helpers every folder's CMakeLists uses.

# Compiled objects come from ccache (Debian's) when it is installed: a clean
# build on a machine that keeps its cache recompiles only what changed. Any
# compiler the build is configured with goes through it, the web build's
# too; a launcher given on the command line wins.
option(PM_CCACHE "Compile through ccache when it is installed" ON)
if(PM_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(PM_CCACHE_PROGRAM ccache)
  if(PM_CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${PM_CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PM_CCACHE_PROGRAM})
  endif()
endif()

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

# Platform backends sit side by side, one file each, named for what they stand
# on: *_web.cpp builds only for the browser; *_sdl, *_desktop, *_linux and
# *_curl only for desktops. Everything else builds for both.
if(EMSCRIPTEN)
  set(PM_OTHER_PLATFORM_SOURCES "(_sdl|_desktop|_linux|_curl)\\.cpp$")
else()
  set(PM_OTHER_PLATFORM_SOURCES "_web\\.cpp$")
endif()

# pm_platform_sources(<var> <globs...>): the files matching the globs, less
# the other platform's backends.
function(pm_platform_sources var)
  file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "${PM_OTHER_PLATFORM_SOURCES}")
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# pm_module(<target> [DEPS <targets...>] [DESKTOP_DEPS <targets...>]): a static
# library of every .cpp in the calling folder for this platform (a header-only
# folder makes an interface library). DESKTOP_DEPS are what the desktop
# backends link; the browser's come with the toolchain.
function(pm_module target)
  cmake_parse_arguments(ARG "" "" "DEPS;DESKTOP_DEPS" ${ARGN})
  pm_platform_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT EMSCRIPTEN)
    list(APPEND ARG_DEPS ${ARG_DESKTOP_DEPS})
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC pm_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE pm_options ${ARG_DEPS})
  endif()
endfunction()

# pm_line_tables_only(<target>): a test or benchmark's own sources keep only
# the line tables a backtrace needs. Full debug info of their many template
# instances doubles their compile time, and they are most of the build.
function(pm_line_tables_only target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
endfunction()

# pm_tests(<target> [DEPS <targets...>] [PROPERTIES <test properties...>]):
# one GoogleTest executable of every *_test.cpp in the calling folder,
# registered with CTest test by test (each with the properties given).
# Every test binary starts in tests/support/test_main.cpp, which sets the
# headless environment (offscreen video, null audio, the source tree's assets).
if(PM_BUILD_TESTS)
  find_package(GTest QUIET)
  include(GoogleTest)
  add_library(pm_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
  target_link_libraries(pm_test_main PUBLIC GTest::gtest GTest::gmock)
  target_compile_definitions(pm_test_main PRIVATE PM_TEST_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
                                                 PM_TEST_SPRITE_CACHE_DIR="${PROJECT_BINARY_DIR}/test-sprite-cache")
  function(pm_tests target)
    cmake_parse_arguments(ARG "" "" "DEPS;PROPERTIES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE pm_options ${ARG_DEPS} pm_test_main)
    pm_line_tables_only(${target})
    if(ARG_PROPERTIES)
      gtest_discover_tests(${target} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                           PROPERTIES ${ARG_PROPERTIES})
    else()
      gtest_discover_tests(${target} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
    endif()
  endfunction()
endif()

# pm_bench(<target> <source> [DEPS <targets...>]): a Google Benchmark executable.
find_package(benchmark QUIET)
function(pm_bench target source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE pm_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  pm_line_tables_only(${target})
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
