// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <cstdio>

namespace portcalc::calc {

// std::to_chars for a double with a precision: the digits printf's %.*e,
// %.*f and %.*g give in the C locale, exactly rounded. Where the C++ library
// lacks it (emscripten's libc++ in Debian 12) the C library's snprintf,
// exact as well, stands in.
inline std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format,
                                          int precision)
{
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, format, precision);
#else
    const char* pattern = format == std::chars_format::scientific ? "%.*e"
                          : format == std::chars_format::fixed    ? "%.*f"
                                                                  : "%.*g";
    const int n = std::snprintf(first, static_cast<std::size_t>(last - first), pattern, precision, value);
    if (n < 0 || n >= last - first) {
        return {last, std::errc::value_too_large};
    }
    for (char* c = first; c != first + n; ++c) {
        if (*c == ',') {  // a regional decimal comma, were a locale set
            *c = '.';
        }
    }
    return {first + n, std::errc{}};
#endif
}

}  // namespace portcalc::calc
