// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <dlfcn.h>
#include <string>
#include <unistd.h>

#include "regional_settings.h"

namespace portcalc::regional {
namespace {

using Reader = char32_t (*)(const char*);

constexpr const char* kModuleFile = "portcalc-regional-qt.so";

// Beside the executable (the build tree), else where it is installed
// relative to it (bin/../lib/portcalc), so an installation can move.
Reader LoadReader()
{
    std::string exe(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size() - 1);
    if (n <= 0) {
        return nullptr;
    }
    exe.resize(static_cast<std::size_t>(n));
    const std::string folder = exe.substr(0, exe.rfind('/') + 1);
    for (const std::string& path :
         {folder + kModuleFile, folder + "../" PORTCALC_MODULE_DIR "/" + std::string(kModuleFile)}) {
        if (void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (void* symbol = ::dlsym(module, "portcalc_qt_decimal_separator")) {
                return reinterpret_cast<Reader>(symbol);
            }
        }
    }
    return nullptr;
}

}  // namespace

char32_t QtDecimalSeparator(const std::string& localeName)
{
    static const Reader reader = LoadReader();
    // Without the module (a broken installation) the C locale's '.' applies.
    return reader != nullptr ? reader(localeName.c_str()) : U'.';
}

}  // namespace portcalc::regional
