#include "form1_texts.h"

namespace portcalc::ui {
namespace {

// Indexed [sprache].
const LanguageCaptions kLanguage[2] = {
    {{"Hub in mm", 160}, {"Pleullänge in mm", 128}, {"Quetschspalte in mm (optional)", 64},
     "QS mitberechnen?", "Ja", "Nein", "Berechnen", "Neu", "Ende"},
    {{"Stroke in mm", 148}, {"Conrod in mm", 145}, {"Squish clearance in mm (optional)", 52},
     "Calculate with SQ?", "Yes", "No", "Calculate", "New", "Close"},
};

// Indexed [sprache][richtung]. The German caption for degrees to mm has two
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

// Indexed [pass][richtung]. The English heading for degrees to mm differs
// from the one the language command writes.
const DirectionPassCaptions kDirectionPass[2][2] = {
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

std::size_t Index(std::int32_t value) { return value == 0 ? 0 : 1; }

}  // namespace

const LanguageCaptions& LanguageTexts(std::int32_t sprache) { return kLanguage[Index(sprache)]; }

const LanguageDirectionCaptions& LanguageDirectionTexts(std::int32_t sprache, std::int32_t richtung)
{
    return kLanguageDirection[Index(sprache)][Index(richtung)];
}

const DirectionPassCaptions& DirectionPassTexts(std::int32_t pass, std::int32_t richtung)
{
    return kDirectionPass[Index(pass)][Index(richtung)];
}

const HelpBox& GermanHelp()
{
    static const HelpBox box{"HILFE",
                             "Wichtig:\n"
                             "Bitte in den Eingabefeldern nur ',' verwenden, kein '.'\n"
                             "\n"
                             "Abkürzungen:\n"
                             "OT = [O]berer [T]otpunkt, QS = [Q]uetsch[s]palte, n = [n]ach "};
    return box;
}

const HelpBox& EnglishHelp()
{
    static const HelpBox box{"HELP",
                             "Important:\n"
                             "Please just use ',' no '.' in the inputfields\n"
                             "\n"
                             "Abbreviations:\n"
                             "IN = [IN]CH | DC = Top [D]ead [C]entre | SQ = [Sq]uish | a = [a]fter"};
    return box;
}

}  // namespace portcalc::ui
