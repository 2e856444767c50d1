# The browser build: emscripten brings OpenAL, WebGL and the page's events;
# Bullet, FreeType, Vorbis, SQLite, stb and nlohmann-json come from Debian's
# source packages, built by tools/web-deps.sh into PM_WEB_DEPS.
set(PM_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Libraries built for the web by tools/web-deps.sh")
if(NOT EXISTS "${PM_WEB_DEPS}/stamps")
  message(FATAL_ERROR "No web libraries in ${PM_WEB_DEPS}: run ./web (or tools/web-deps.sh) first")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${PM_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${PM_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${PM_WEB_DEPS}/lib/pkgconfig:${PM_WEB_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Emscripten's own OpenAL, under the name the desktop's CMake module gives it.
add_library(OpenAL::OpenAL INTERFACE IMPORTED GLOBAL)
target_link_libraries(OpenAL::OpenAL INTERFACE -lopenal)

# C++ exceptions are off in emscripten unless asked for, at compile and link time.
target_compile_options(pm_options INTERFACE -fexceptions)
target_link_options(pm_options INTERFACE -fexceptions)
# Its clang has coroutines only under std::experimental (engine/scene/coroutine.h).
target_compile_options(pm_options INTERFACE -Wno-deprecated-experimental-coroutine)
