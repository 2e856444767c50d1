# The libraries only desktop backends link, found once for every folder; in
# the browser build, where the toolchain brings the platform, the libraries
# built from source for it instead.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebLibraries.cmake)
else()
  find_package(SDL2 REQUIRED)
  # cpp-httplib, for the game's server and the tests' own servers. Debian builds
  # it as a library with TLS and compression switched on; its pkg-config file
  # carries the same switches to our side of the header.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
endif()
