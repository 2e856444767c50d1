# The libraries only desktop backends link, found once for every folder; in
# the browser build, where the toolchain brings the platform, the libraries
# built from source for it instead.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebLibraries.cmake)
else()
  find_package(SDL2 REQUIRED)
  find_package(SQLite3 REQUIRED GLOBAL)
endif()
