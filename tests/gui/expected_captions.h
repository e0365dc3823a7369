// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>

#include "calculate.h"

// What the window's captions must read, written out here on their own so the
// tests do not take them from the code under test.

namespace portcalc::test {

struct Placed {
    std::string text;
    int left;
    bool operator==(const Placed&) const = default;
};

inline void PrintTo(const Placed& p, std::ostream* os) { *os << '"' << p.text << "\" at " << p.left; }

// The heading, the third entry's caption and the result's caption.
struct StateCaptions {
    Placed top, x, y;
};

// They depend on the state and on whether a language command (rather than a
// direction command, or the start) wrote them last.
inline StateCaptions ExpectedStateCaptions(calc::WindowState state, bool languageWroteLast)
{
    const bool german = state.language == calc::Language::German;
    if (state.direction == calc::Direction::DegreesToMm) {
        if (german) {
            return {{"Umrechnung Steuerzeit (in °) in Kanalöffnung (in mm n. OT)", 40},
                    languageWroteLast ? Placed{"  Steuerzeit in °", 138} : Placed{"Steuerzeit in °", 144},
                    {"Ergebnis in mm =", 64}};
        }
        return {{languageWroteLast ? "Conversion port time (in °) to channel opening (in mm a. TDC)"
                                   : "Conversion time areas (in °) in channel opening (in mm a. TDC)",
                 25},
                {"Port time in °", 150},
                {"Result in mm =", 52}};
    }
    if (german) {
        return {{"Umrechnung Kanalöffnung (in mm n. OT) in Steuerzeit (in °)", 40},
                {"Abstand der Kanaloberkante von OT in mm", 5},
                {"Ergebnis in ° =", 64}};
    }
    return {{"Conversion channel opening (in mm a. TDC) in port time (in °)", 25},
            {"Distance of the upper channeledge from TDC", 0},
            {"Result in ° =", 52}};
}

// The captions that depend on the language alone.
struct LanguageRow {
    Placed hub, pleul, squish;
    const char *group, *yes, *no, *calculate, *clear, *close;
};

inline const LanguageRow& ExpectedLanguageCaptions(calc::Language language)
{
    static const LanguageRow german{{"Hub in mm", 160}, {"Pleullänge in mm", 128},
                                    {"Quetschspalte in mm (optional)", 64}, "QS mitberechnen?", "Ja", "Nein",
                                    "Berechnen", "Neu", "Ende"};
    static const LanguageRow english{{"Stroke in mm", 148}, {"Conrod in mm", 145},
                                     {"Squish clearance in mm (optional)", 52}, "Calculate with SQ?", "Yes", "No",
                                     "Calculate", "New", "Close"};
    return language == calc::Language::German ? german : english;
}

}  // namespace portcalc::test
