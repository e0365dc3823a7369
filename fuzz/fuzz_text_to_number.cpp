// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TextToNumber under both separators: an accepted text has the value of its
// digits correctly rounded (within one extended bit); a rejected text is
// rejected by the grammar or the range, with the text quoted unchanged.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "errors.h"
#include "number_grammar.h"
#include "number_text.h"
#include "x87_arithmetic.h"

using portcalc::fuzz::ExpectedNumber;
using portcalc::fuzz::ReadByGrammar;

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s for text of %zu bytes: '%s'\n", what, text.size(), text.c_str());
    std::abort();
}

// The correctly rounded value, by glibc from a normalised text.
long double Reference(const ExpectedNumber& n)
{
    const std::size_t first = n.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0.0L;
    }
    const std::string normal = n.digits.substr(first) + "e" + std::to_string(n.scale);
    return std::strtold(normal.c_str(), nullptr);
}

bool WithinOneBit(long double a, long double b)
{
    return a == b || std::nextafter(a, b) == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const portcalc::calc::DecimalSeparator separator = (data[0] & 1) != 0 ? U',' : U'.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<ExpectedNumber> expected = ReadByGrammar(text, portcalc::calc::SeparatorText(separator));
    try {
        const long double value =
            portcalc::calc::X87Arithmetic::FromExtended(portcalc::calc::TextToNumber(text, separator));
        if (!expected) {
            Fail("accepted against the grammar", text);
        }
        const long double reference = Reference(*expected);
        if (std::isinf(reference)) {
            Fail("accepted beyond the extended range", text);
        }
        if (std::signbit(value) != expected->negative || !WithinOneBit(std::fabs(value), reference)) {
            Fail("value differs from the correctly rounded one", text);
        }
    } catch (const portcalc::calc::EConvertError& e) {
        if (e.Message() != "'" + text + "' ist kein gültiger Gleitkommawert") {
            Fail("rejection message does not quote the text unchanged", text);
        }
        if (expected && !std::isinf(Reference(*expected))) {
            // The one other reason: more significant digits than extended can hold.
            const std::size_t first = expected->digits.find_first_not_of('0');
            const std::size_t significant = first == std::string::npos ? 0 : expected->digits.size() - first;
            if (significant <= static_cast<std::size_t>(std::numeric_limits<long double>::max_exponent10)) {
                Fail("rejected a number within range", text);
            }
        }
    }
    return 0;
}
