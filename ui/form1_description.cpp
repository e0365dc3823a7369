#include "form1_texts.h"
#include "form_description.h"

namespace portcalc::ui {
namespace {

using vcl::TColor;
using vcl::TFont;

const TFont kCaptionFont{"MS Sans Serif", 11, false, false, TColor::clWhite};
const TFont kHeadingFont{"MS Sans Serif", 13, true, true, TColor::clWhite};
const TFont kResultFont{"MS Sans Serif", 16, true, false, TColor::clWhite};
const TFont kEntryFont{"MS Sans Serif", 11, false, false, TColor::clBlack};
const TFont kButtonFont{"MS Sans Serif", 11, true, false, TColor::clWindowText};

FormDescription MakeForm1()
{
    const LanguageCaptions& german = LanguageTexts(0);
    const LanguageDirectionCaptions& start = LanguageDirectionTexts(0, 0);
    // At start the third caption reads as the direction command writes it.
    const DirectionPassCaptions& startDirection = DirectionPassTexts(0, 0);

    FormDescription d;
    d.name = "Form1";
    d.caption = "Velmarit (Version 2.0)   -  by Dravelo";
    d.left = 365;
    d.top = 277;
    d.width = 483;
    d.height = 406;
    d.color = TColor::clBlack;
    d.font = kCaptionFont;
    d.menu = "MainMenu1";
    d.controls = {
        {"lblTop", ControlKind::Label, "", start.top.left, 8, 399, 16, start.top.caption, kHeadingFont},
        {"lblHub", ControlKind::Label, "", german.hub.left, 56, 50, 13, german.hub.caption, kCaptionFont},
        {"lblPleul", ControlKind::Label, "", german.pleul.left, 88, 79, 13, german.pleul.caption, kCaptionFont},
        {"lblX", ControlKind::Label, "", startDirection.x.left, 120, 65, 13, startDirection.x.caption, kCaptionFont},
        {"imgLogo", ControlKind::Image, "", 144, 272, 201, 73, "LOGO", std::nullopt},
        {"lblSquish", ControlKind::Label, "", german.squish.left, 152, 144, 13, german.squish.caption, kCaptionFont},
        {"lblErgebnis", ControlKind::Label, "", 224, 192, 6, 20, "", kResultFont},
        {"lblY", ControlKind::Label, "", start.y.left, 192, 139, 20, start.y.caption, kResultFont},
        {"edtHub", ControlKind::Edit, "", 224, 48, 121, 21, "", kEntryFont, TColor::clWhite, 0},
        {"edtPleul", ControlKind::Edit, "", 224, 80, 121, 21, "", kEntryFont, TColor::clWindow, 1},
        {"edtSteuer", ControlKind::Edit, "", 224, 112, 121, 21, "", kEntryFont, TColor::clWindow, 2},
        {"btnBerechnen", ControlKind::Button, "", 40, 232, 129, 25, german.calculate, kButtonFont, TColor::clDefault, 5},
        {"btnNeu", ControlKind::Button, "", 184, 232, 121, 25, german.clear, kButtonFont, TColor::clDefault, 6},
        {"btnEnde", ControlKind::Button, "", 320, 232, 121, 25, german.close, kButtonFont, TColor::clDefault, 7},
        {"edtSquish", ControlKind::Edit, "", 224, 144, 121, 21, "", kEntryFont, TColor::clWindow, 3},
        {"rg", ControlKind::GroupBox, "", 352, 104, 105, 65, german.group, std::nullopt, TColor::clDefault, 4},
        {"rd1", ControlKind::RadioButton, "rg", 8, 16, 90, 17, german.yes, std::nullopt, TColor::clDefault, 0, true},
        {"rd2", ControlKind::RadioButton, "rg", 8, 40, 90, 17, german.no, std::nullopt, TColor::clDefault, 1},
    };
    d.menuItems = {
        {"Tool1", "", "Tool"},
        {"GradKanal1", "Tool1", "°   ->   mm"},
        {"KanalGrad1", "Tool1", "mm   ->   °"},
        {"Sprachwahl", "", "Sprache (Language)"},
        {"N11", "Sprachwahl", "Deutsch"},
        {"N21", "Sprachwahl", "English"},
        {"HelpHilfe1", "", "Hilfe (Help)"},
        {"Abbreviations1", "HelpHilfe1", "Deutsch"},
        {"Abbreviations2", "HelpHilfe1", "English"},
    };
    d.events = {
        {"btnBerechnen", "OnClick", "btnBerechnenClick"},
        {"btnNeu", "OnClick", "btnNeuClick"},
        {"btnEnde", "OnClick", "btnEndeClick"},
        {"GradKanal1", "OnClick", "GradKanal1Click"},
        {"KanalGrad1", "OnClick", "KanalGrad1Click"},
        {"N11", "OnClick", "N11Click"},
        {"N21", "OnClick", "N21Click"},
        {"Abbreviations1", "OnClick", "Abbreviations1Click"},
        {"Abbreviations2", "OnClick", "Abbreviations2Click"},
    };
    return d;
}

}  // namespace

const FormDescription& Form1Description()
{
    static const FormDescription description = MakeForm1();
    return description;
}

}  // namespace portcalc::ui
