// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "number_text.h"

namespace portcalc::test {

// Rewrites a text written with ',' for the given separator, so one table of
// cases serves every separator.
inline std::string WithSeparator(const std::string& text, calc::DecimalSeparator separator)
{
    const std::string sep = calc::SeparatorText(separator);
    std::string out;
    for (char c : text) {
        if (c == ',') {
            out += sep;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace portcalc::test
