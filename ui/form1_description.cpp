// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"
#include "form1_texts.h"
#include "form_description.h"

namespace portcalc::ui {
namespace {

using vcl::TColor;
using vcl::TFont;

// The object name and the member of TForm1 that holds the component, from one
// spelling, so the two cannot drift apart.
#define BOUND(member) #member, &TForm1::member

const TFont kCaptionFont{"MS Sans Serif", 11, false, false, TColor::clWhite};
const TFont kHeadingFont{"MS Sans Serif", 13, true, true, TColor::clWhite};
const TFont kResultFont{"MS Sans Serif", 16, true, false, TColor::clWhite};
const TFont kEntryFont{"MS Sans Serif", 11, false, false, TColor::clBlack};
const TFont kButtonFont{"MS Sans Serif", 11, true, false, TColor::clWindowText};

FormDescription MakeForm1()
{
    constexpr calc::WindowState kStart{};
    const LanguageCaptions& german = LanguageTexts(kStart.language);
    const LanguageDirectionCaptions& start = LanguageDirectionTexts(kStart);
    // At start the third caption reads as the direction command writes it.
    const DirectionCaptions& startDirection = DirectionTexts(kStart);

    FormDescription d{
        .name = "Form1",
        .caption = "Velmarit (Version 2.0)   -  by Dravelo",
        .left = 365,
        .top = 277,
        .width = 483,
        .height = 406,
        .color = TColor::clBlack,
        .font = kCaptionFont,
        .menuBar = {BOUND(MainMenu1)},
        .controls = {},
        .menuItems = {},
    };
    // name and member, parent, left, top, width, height, caption, font, colour, tab order, checked, click
    d.controls = {
        {BOUND(lblTop), nullptr, start.top.left, 8, 399, 16, start.top.caption, kHeadingFont},
        {BOUND(lblHub), nullptr, german.hub.left, 56, 50, 13, german.hub.caption, kCaptionFont},
        {BOUND(lblPleul), nullptr, german.pleul.left, 88, 79, 13, german.pleul.caption, kCaptionFont},
        {BOUND(lblX), nullptr, startDirection.x.left, 120, 65, 13, startDirection.x.caption, kCaptionFont},
        {BOUND(imgLogo), nullptr, 144, 272, 201, 73, "LOGO", std::nullopt},
        {BOUND(lblSquish), nullptr, german.squish.left, 152, 144, 13, german.squish.caption, kCaptionFont},
        {BOUND(lblErgebnis), nullptr, 224, 192, 6, 20, "", kResultFont},
        {BOUND(lblY), nullptr, start.y.left, 192, 139, 20, start.y.caption, kResultFont},
        {BOUND(edtHub), nullptr, 224, 48, 121, 21, "", kEntryFont, TColor::clWhite, 0},
        {BOUND(edtPleul), nullptr, 224, 80, 121, 21, "", kEntryFont, TColor::clWindow, 1},
        {BOUND(edtSteuer), nullptr, 224, 112, 121, 21, "", kEntryFont, TColor::clWindow, 2},
        {BOUND(btnBerechnen), nullptr, 40, 232, 129, 25, german.calculate, kButtonFont, TColor::clDefault, 5, false,
         &TForm1::btnBerechnenClick},
        {BOUND(btnNeu), nullptr, 184, 232, 121, 25, german.clear, kButtonFont, TColor::clDefault, 6, false,
         &TForm1::btnNeuClick},
        {BOUND(btnEnde), nullptr, 320, 232, 121, 25, german.close, kButtonFont, TColor::clDefault, 7, false,
         &TForm1::btnEndeClick},
        {BOUND(edtSquish), nullptr, 224, 144, 121, 21, "", kEntryFont, TColor::clWindow, 3},
        {BOUND(rg), nullptr, 352, 104, 105, 65, german.group, std::nullopt, TColor::clDefault, 4},
        {BOUND(rd1), &TForm1::rg, 8, 16, 90, 17, german.yes, std::nullopt, TColor::clDefault, 0, true},
        {BOUND(rd2), &TForm1::rg, 8, 40, 90, 17, german.no, std::nullopt, TColor::clDefault, 1},
    };
    // name and member, parent menu, caption, click
    d.menuItems = {
        {BOUND(Tool1), nullptr, "Tool"},
        {BOUND(GradKanal1), &TForm1::Tool1, "°   ->   mm", &TForm1::GradKanal1Click},
        {BOUND(KanalGrad1), &TForm1::Tool1, "mm   ->   °", &TForm1::KanalGrad1Click},
        {BOUND(Sprachwahl), nullptr, "Sprache (Language)"},
        {BOUND(N11), &TForm1::Sprachwahl, "Deutsch", &TForm1::N11Click},
        {BOUND(N21), &TForm1::Sprachwahl, "English", &TForm1::N21Click},
        {BOUND(HelpHilfe1), nullptr, "Hilfe (Help)"},
        {BOUND(Abbreviations1), &TForm1::HelpHilfe1, "Deutsch", &TForm1::Abbreviations1Click},
        {BOUND(Abbreviations2), &TForm1::HelpHilfe1, "English", &TForm1::Abbreviations2Click},
    };
    return d;
}

#undef BOUND

}  // namespace

const FormDescription& Form1Description()
{
    static const FormDescription description = MakeForm1();
    return description;
}

}  // namespace portcalc::ui
