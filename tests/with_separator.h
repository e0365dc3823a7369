#pragma once

#include <string>

#include "number_text.h"

// Rewrites a text written with ',' for the given separator, so one table of
// cases serves every separator.
inline std::string WithSeparator(const std::string& text, portcalc::DecimalSeparator separator)
{
    const std::string sep = portcalc::SeparatorText(separator);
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
