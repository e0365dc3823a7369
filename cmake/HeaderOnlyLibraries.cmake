# SPDX-FileCopyrightText: 2026 The portcalc developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Boost, nlohmann/json and CLI11 are headers only, the same for every target.
# A cross build (ARM, WebAssembly) takes them from the build machine, each
# through a folder of its own, so none of the build machine's C library
# headers come into the target's search path.
function(portcalc_host_header_library target header folder)
  # The build machine's usual header folders, which emscripten's toolchain hides.
  find_path(dir_${folder} ${header} PATHS /usr/local/include /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(shelf ${CMAKE_BINARY_DIR}/host-headers/${folder})
  file(MAKE_DIRECTORY ${shelf})
  file(CREATE_LINK ${dir_${folder}}/${folder} ${shelf}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${shelf}
                                             INTERFACE_INCLUDE_DIRECTORIES ${shelf})
endfunction()

if(CMAKE_CROSSCOMPILING)
  portcalc_host_header_library(Boost::headers boost/multiprecision/cpp_int.hpp boost)
  portcalc_host_header_library(nlohmann_json::nlohmann_json nlohmann/json.hpp nlohmann)
  portcalc_host_header_library(CLI11::CLI11 CLI/CLI.hpp CLI)
else()
  find_package(nlohmann_json 3.10 REQUIRED)
  find_package(Boost 1.74 REQUIRED)
  find_package(CLI11 2.1 REQUIRED)
endif()
