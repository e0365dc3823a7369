// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#if PORTCALC_LOADS_MODULES
#include <dlfcn.h>
#include <unistd.h>
#endif

#include "module_loader.h"
#include "regional_settings.h"

namespace portcalc::regional {

#if !PORTCALC_LOADS_MODULES

// A build without Qt has no modules to load (and a static or WebAssembly one
// no loader).
void* FindModuleSymbol(const std::string&, const char*) { return nullptr; }

#else

void* FindModuleSymbol(const std::string& moduleFile, const char* symbolName)
{
    std::string exe(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size() - 1);
    if (n <= 0) {
        return nullptr;
    }
    exe.resize(static_cast<std::size_t>(n));
    const std::string folder = exe.substr(0, exe.rfind('/') + 1);
    for (const std::string& path : {folder + moduleFile, folder + "../" PORTCALC_MODULE_DIR "/" + moduleFile}) {
        if (void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (void* symbol = ::dlsym(module, symbolName)) {
                return symbol;
            }
        }
    }
    return nullptr;
}

#endif

namespace {

using Reader = char32_t (*)(const char*);

Reader LoadReader()
{
    return reinterpret_cast<Reader>(FindModuleSymbol("portcalc-regional-qt.so", "portcalc_qt_decimal_separator"));
}

}  // namespace

char32_t QtDecimalSeparator(const std::string& localeName)
{
    static const Reader reader = LoadReader();
    // Without the module (a broken installation) the C locale's '.' applies.
    return reader != nullptr ? reader(localeName.c_str()) : U'.';
}

}  // namespace portcalc::regional
