// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "soft_extended.h"

// The only two places where numbers meet text. Both take the decimal
// separator as a parameter (one Unicode character; texts are UTF-8), so the
// caller decides which regional setting applies.

namespace portcalc::calc {

using DecimalSeparator = char32_t;

// Reads an entry text: optional blanks, sign, digits with at most one
// separator, optional exponent, optional blanks. Throws EConvertError naming
// the text as typed when it is no number or beyond the extended range.
Extended TextToNumber(std::string_view text, DecimalSeparator separator);

// Narrows an entered value to double; EOverflow when it is beyond the range.
double NarrowToDouble(Extended value);

// The display text: 15 significant digits, plain between 0.0001 and 10^15,
// exponent form otherwise; "0", "INF", "-INF" and "NAN" for the special values.
std::string NumberToText(double value, DecimalSeparator separator);

// The separator as UTF-8, for building and matching texts.
std::string SeparatorText(DecimalSeparator separator);

// The first character of UTF-8 text: its length in bytes, with its code point
// in c; 0 when the bytes are no well-formed character (overlong, a surrogate,
// beyond U+10FFFF, cut short). The inverse of SeparatorText.
std::size_t DecodeUtf8(std::string_view text, char32_t& c);

}  // namespace portcalc::calc
