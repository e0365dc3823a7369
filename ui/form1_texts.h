// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "calculate.h"

// Every caption the window shows in either language and direction, in one
// place. The window starts with the German captions for degrees to mm.

namespace portcalc::ui {

struct PlacedCaption {
    std::string caption;
    int left;
};

// Captions a language command writes whatever the direction.
struct LanguageCaptions {
    PlacedCaption hub;
    PlacedCaption pleul;
    PlacedCaption squish;
    std::string group;
    std::string yes;
    std::string no;
    std::string calculate;
    std::string clear;
    std::string close;
};

// Captions a language command writes for the new language and the current direction.
struct LanguageDirectionCaptions {
    PlacedCaption top;
    PlacedCaption x;
    PlacedCaption y;
};

// What a direction command leaves on screen: it moves only the caption of
// the third entry.
struct DirectionCaptions {
    std::string top;
    PlacedCaption x;
    std::string y;
};

struct HelpBox {
    std::string caption;
    std::string text;
};

const LanguageCaptions& LanguageTexts(calc::Language language);
const LanguageDirectionCaptions& LanguageDirectionTexts(calc::WindowState state);
// The direction command writes the German captions first in every language,
// and in English overwrites them before the window repaints: these are the
// ones that stay.
const DirectionCaptions& DirectionTexts(calc::WindowState state);

// The help texts were written for ',' as the separator, and read so
// unchanged there. Where another separator is in force they name it in
// place of ',' and the other one of ',' and '.' in place of '.', so
// following the advice does not make every decimal entry fail.
HelpBox GermanHelp(calc::DecimalSeparator separator);
HelpBox EnglishHelp(calc::DecimalSeparator separator);

}  // namespace portcalc::ui
