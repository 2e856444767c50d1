# cmake -DOUT=<header> -DNAME=<constant> -DSOURCES=<a|b|c> -P HashSources.cmake
# Writes a header with one constant: a hash of the sources' names and
# contents. Whatever is derived from them and kept across runs (a cache) is
# keyed by it, so any change to them makes a fresh one.
string(REPLACE "|" ";" files "${SOURCES}")
list(SORT files)
set(all "")
foreach(file ${files})
  file(SHA256 "${file}" digest)
  get_filename_component(name "${file}" NAME)
  string(APPEND all "${name}:${digest}\n")
endforeach()
string(SHA256 hash "${all}")
string(SUBSTRING "${hash}" 0 16 hash)
set(text "#pragma once\n// Made by the build from the sources' contents: do not edit.\ninline constexpr const char ${NAME}[] = \"${hash}\";\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
