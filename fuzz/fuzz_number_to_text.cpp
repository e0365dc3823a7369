// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// NumberToText of any double: the text has the display form, reads back
// within the 15-digit rounding, and writing what it reads gives the same text.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "errors.h"
#include "number_text.h"

namespace {

[[noreturn]] void Fail(const char* what, double x, const std::string& text)
{
    std::fprintf(stderr, "%s: %.17g gives '%s'\n", what, x, text.c_str());
    std::abort();
}

// At most 15 significant digits, no '+', no trailing fraction zeros.
bool HasDisplayForm(const std::string& text, char separator)
{
    std::size_t i = text[0] == '-' ? 1 : 0;
    int digits = 0;
    bool fraction = false;
    bool leadingZero = true;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == separator) {
            if (fraction) {
                return false;
            }
            fraction = true;
        } else if (text[i] >= '0' && text[i] <= '9') {
            leadingZero = leadingZero && text[i] == '0';
            digits += leadingZero ? 0 : 1;
        } else {
            return false;
        }
    }
    const std::size_t mantissaEnd = i;
    if (fraction && text[mantissaEnd - 1] == '0') {
        return false;
    }
    if (i < text.size()) {
        ++i;
        if (i < text.size() && text[i] == '-') {
            ++i;
        }
        if (i == text.size() || text[i] == '0') {
            return false;
        }
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
        }
    }
    return digits >= 1 && digits <= 15;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double) + 1) {
        return 0;
    }
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    const char separator = (data[sizeof x] & 1) != 0 ? ',' : '.';
    const std::string text = portcalc::calc::NumberToText(x, static_cast<char32_t>(separator));

    if (std::isnan(x)) {
        return text == "NAN" ? 0 : (Fail("NaN", x, text), 0);
    }
    if (std::isinf(x)) {
        return text == (x > 0 ? "INF" : "-INF") ? 0 : (Fail("infinity", x, text), 0);
    }
    if (x == 0) {
        return text == "0" ? 0 : (Fail("zero", x, text), 0);
    }
    if (!HasDisplayForm(text, separator)) {
        Fail("not in display form", x, text);
    }
    // The largest doubles round up beyond the double range when shown.
    if (std::fabs(x) >= 1.797693134862315e308) {
        return 0;
    }
    const double back = portcalc::calc::NarrowToDouble(portcalc::calc::TextToNumber(text, static_cast<char32_t>(separator)));
    // Half a unit in the 15th digit is at most 5e-15 of the value; reading the
    // text back into a double adds up to one more rounding of 1.1e-16.
    if (std::fabs(back - x) > std::fabs(x) * 5.2e-15 && std::fabs(x) > 1e-300) {
        Fail("reads back too far from the value", x, text);
    }
    if (portcalc::calc::NumberToText(back, static_cast<char32_t>(separator)) != text) {
        Fail("writing what it reads changes the text", x, text);
    }
    return 0;
}
