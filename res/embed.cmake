# SPDX-FileCopyrightText: 2026 The portcalc developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Turns binary files into a C++ source of byte arrays, looked up by resource name.
# Called with -DOUTPUT=file.cpp -DRESOURCES="NAME=path;NAME=path".
set(body "#include \"resources.h\"\n\n#include <string_view>\n\nnamespace portcalc::res {\nnamespace {\n")
set(table "")
foreach(entry IN LISTS RESOURCES)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" bytes "${bytes}")
  string(APPEND body "const unsigned char k${name}[${size}] = {\n${bytes}};\n")
  string(APPEND table "    if (name == \"${name}\") {\n        return {k${name}, sizeof k${name}};\n    }\n")
endforeach()
string(APPEND body "}  // namespace\n\nstd::span<const unsigned char> Find(std::string_view name)\n{\n${table}    return {};\n}\n\n}  // namespace portcalc::res\n")
file(WRITE "${OUTPUT}" "${body}")
