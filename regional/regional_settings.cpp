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
    const auto lead = static_cast<unsigned char>(radix[0]);
    if (lead < 0x80) {
        separator = lead;
        return true;
    }
    if (!utf8) {
        return false;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || radix.size() < length) {
        return false;
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        c = (c << 6) | (static_cast<unsigned char>(radix[i]) & 0x3Fu);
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
