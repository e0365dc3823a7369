#pragma once

#include <cstdint>
#include <string>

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

// One pass of a direction command: it moves only the caption of the third entry.
struct DirectionPassCaptions {
    std::string top;
    PlacedCaption x;
    std::string y;
};

struct HelpBox {
    std::string caption;
    std::string text;
};

const LanguageCaptions& LanguageTexts(std::int32_t sprache);
const LanguageDirectionCaptions& LanguageDirectionTexts(std::int32_t sprache, std::int32_t richtung);
// pass 0 is the German pass, which every direction command writes first; pass 1 the English one.
const DirectionPassCaptions& DirectionPassTexts(std::int32_t pass, std::int32_t richtung);
const HelpBox& GermanHelp();
const HelpBox& EnglishHelp();

}  // namespace portcalc::ui
