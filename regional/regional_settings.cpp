// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regional_settings.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace portcalc::regional {
namespace {

bool IsCLocale(const std::string& name)
{
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

// The separator from the C library, where the locale is installed and its
// separator is ASCII or its text UTF-8; nothing otherwise.
bool FromCLibrary(const std::string& name, char32_t& separator)
{
    const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return false;
    }
    const std::string radix = nl_langinfo_l(RADIXCHAR, locale);
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    if (radix.empty()) {
        return false;
    }
    char32_t c = 0;
    // The text is in the locale's own character set: only ASCII is certain
    // to read the same elsewhere.
    if (static_cast<unsigned char>(radix[0]) >= 0x80 && !utf8) {
        return false;
    }
    if (calc::DecodeUtf8(radix, c) == 0) {
        return false;
    }
    separator = c;
    return true;
}

}  // namespace

std::string NumericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

calc::DecimalSeparator ReadDecimalSeparator()
{
    const std::string name = NumericLocaleName();
    if (IsCLocale(name)) {
        return U'.';
    }
    char32_t separator = U'.';
    if (FromCLibrary(name, separator)) {
        return separator;
    }
    return QtDecimalSeparator(name);
}

}  // namespace portcalc::regional
