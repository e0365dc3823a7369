# SPDX-FileCopyrightText: 2026 The portcalc developers
# SPDX-License-Identifier: GPL-3.0-or-later

# WebAssembly with Debian's emscripten: its own toolchain file, found beside
# em++ wherever the package put it.
find_program(PORTCALC_EMXX em++ REQUIRED)
get_filename_component(PORTCALC_EMXX_REAL "${PORTCALC_EMXX}" REALPATH)
get_filename_component(PORTCALC_EMSCRIPTEN_ROOT "${PORTCALC_EMXX_REAL}" DIRECTORY)
include("${PORTCALC_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
