// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_texts.h"

#include <cstddef>

namespace portcalc::ui {
namespace {

using calc::Direction;
using calc::Language;

// Anything but German gives 1, so the result stays inside the two-element tables, and the order of
// their rows does not depend on the enum's numeric values.
std::size_t Index(Language language) { return language == Language::German ? 0 : 1; }
// Likewise, anything but DegreesToMm selects the second column.
std::size_t Index(Direction direction) { return direction == Direction::DegreesToMm ? 0 : 1; }

// Indexed [language].
const LanguageCaptions kLanguage[2] = {
    {{"Hub in mm", 160}, {"Pleullänge in mm", 128}, {"Quetschspalte in mm (optional)", 64},
     "QS mitberechnen?", "Ja", "Nein", "Berechnen", "Neu", "Ende"},
    {{"Stroke in mm", 148}, {"Conrod in mm", 145}, {"Squish clearance in mm (optional)", 52},
     "Calculate with SQ?", "Yes", "No", "Calculate", "New", "Close"},
};

// Indexed [language][direction]. The German caption for degrees to mm has two
// leading blanks and stands further left than the direction command puts it.
const LanguageDirectionCaptions kLanguageDirection[2][2] = {
    {
        {{"Umrechnung Steuerzeit (in °) in Kanalöffnung (in mm n. OT)", 40},
         {"  Steuerzeit in °", 138},
         {"Ergebnis in mm =", 64}},
        {{"Umrechnung Kanalöffnung (in mm n. OT) in Steuerzeit (in °)", 40},
         {"Abstand der Kanaloberkante von OT in mm", 5},
         {"Ergebnis in ° =", 64}},
    },
    {
        {{"Conversion port time (in °) to channel opening (in mm a. TDC)", 25},
         {"Port time in °", 150},
         {"Result in mm =", 52}},
        {{"Conversion channel opening (in mm a. TDC) in port time (in °)", 25},
         {"Distance of the upper channeledge from TDC", 0},
         {"Result in ° =", 52}},
    },
};

// Indexed [language][direction]. The English heading for degrees to mm differs
// from the one the language command writes.
const DirectionCaptions kDirection[2][2] = {
    {
        {"Umrechnung Steuerzeit (in °) in Kanalöffnung (in mm n. OT)", {"Steuerzeit in °", 144}, "Ergebnis in mm ="},
        {"Umrechnung Kanalöffnung (in mm n. OT) in Steuerzeit (in °)",
         {"Abstand der Kanaloberkante von OT in mm", 5},
         "Ergebnis in ° ="},
    },
    {
        {"Conversion time areas (in °) in channel opening (in mm a. TDC)", {"Port time in °", 150}, "Result in mm ="},
        {"Conversion channel opening (in mm a. TDC) in port time (in °)",
         {"Distance of the upper channeledge from TDC", 0},
         "Result in ° ="},
    },
};

// "','" and "'.'" of the help texts, for the separator in force.
struct SeparatorAdvice {
    // The separator to type, already in single quotes.
    std::string use;
    // The quoted character the help warns against.
    std::string notThis;
};

// Picks the pair so that the character warned against is never the one in force.
SeparatorAdvice AdviceFor(calc::DecimalSeparator separator)
{
    // With a comma in force the help asks for ',' and rules out '.'.
    if (separator == U',') {
        return {"','", "'.'"};
    }
    // A point in force rules out ','; any other separator is shown as itself and rules out '.'.
    // SeparatorText returns a string, so a separator longer than one byte fits between the quotes.
    return {"'" + calc::SeparatorText(separator) + "'", separator == U'.' ? "','" : "'.'"};
}

}  // namespace

// Returns a reference into a constant table, so callers may keep it without copying.
const LanguageCaptions& LanguageTexts(Language language) { return kLanguage[Index(language)]; }

// What a language command writes. English with mm to degrees reads [1][1], whose result caption is
// "Result in ° =" at 52.
const LanguageDirectionCaptions& LanguageDirectionTexts(calc::WindowState state)
{
    return kLanguageDirection[Index(state.language)][Index(state.direction)];
}

// What a direction command writes. Only x carries a position here; top and y are bare words, so
// the labels keep the place the language gave them.
const DirectionCaptions& DirectionTexts(calc::WindowState state)
{
    return kDirection[Index(state.language)][Index(state.direction)];
}

// The text is put together anew on each call, so it follows a separator that changed since the
// help was last opened. The language is fixed by the menu command chosen, not by the window's
// current one.
HelpBox GermanHelp(calc::DecimalSeparator separator)
{
    const SeparatorAdvice advice = AdviceFor(separator);
    // Adjacent literals join before any + is applied, so each + has a std::string on one side.
    // With a comma the line reads: nur ',' verwenden, kein '.'
    return {"HILFE", "Wichtig:\n"
                     "Bitte in den Eingabefeldern nur " + advice.use + " verwenden, kein " + advice.notThis + "\n"
                     "\n"
                     "Abkürzungen:\n"
                     "OT = [O]berer [T]otpunkt, QS = [Q]uetsch[s]palte, n = [n]ach "};
}

HelpBox EnglishHelp(calc::DecimalSeparator separator)
{
    const SeparatorAdvice advice = AdviceFor(separator);
    // Put together like the German text; with a point in force the line reads: Please just use '.'
    // no ',' in the inputfields
    return {"HELP", "Important:\n"
                    "Please just use " + advice.use + " no " + advice.notThis + " in the inputfields\n"
                    "\n"
                    "Abbreviations:\n"
                    "IN = [IN]CH | DC = Top [D]ead [C]entre | SQ = [Sq]uish | a = [a]fter"};
}

}  // namespace portcalc::ui
