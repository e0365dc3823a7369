// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "form1_layout.h"
#include "form1_texts.h"
#include "form_description.h"

namespace portcalc::ui {
namespace {

using vcl::TColor;
using vcl::TFont;

// The object name and the member of TForm1 that holds the component, from one
// spelling, so the two cannot drift apart.
#define BOUND(member) #member, &TForm1::member

// Shared by role: kCaptionFont is both the form's own font and that of the four entry captions,
// and kResultFont sets lblY and lblErgebnis alike, so a change here moves caption and value
// together.
const TFont kCaptionFont{"MS Sans Serif", 11, false, false, TColor::clWhite};
const TFont kHeadingFont{"MS Sans Serif", 13, true, true, TColor::clWhite};
const TFont kResultFont{"MS Sans Serif", 16, true, false, TColor::clWhite};
const TFont kEntryFont{"MS Sans Serif", 11, false, false, TColor::clBlack};
const TFont kButtonFont{"MS Sans Serif", 11, true, false, TColor::clWindowText};

// A control at its place in the layout, described by the rest.
ControlDescription At(const char* name, ControlSlot slot, Member<vcl::TGroupBox> parent, std::string caption,
                      std::optional<TFont> font, TColor color = TColor::clDefault, int tabOrder = -1,
                      bool checked = false, Handler onClick = nullptr)
{
    // The position is looked up by object name, so a control listed in MakeForm1 without a row in
    // Form1Boxes makes Form1Box throw, and no description is built.
    const ControlBox& box = Form1Box(name);
    // The values are matched by position, so their order must follow the members of
    // ControlDescription.
    return {name,      slot,    parent, box.left, box.top, box.width, box.height, std::move(caption), font, color,
            tabOrder, checked, onClick};
}

// Joins three sources into one description: positions from the layout, wording from the text
// tables, and the members and click handlers named here.
FormDescription MakeForm1()
{
    // Form1Boxes starts from the same value-initialised state, so the words taken here and the
    // left positions taken there belong to one language and direction.
    constexpr calc::WindowState kStart{};
    const LanguageCaptions& german = LanguageTexts(kStart.language);
    // Only top and y are used from this entry. Its x would read "  Steuerzeit in °", placed at
    // 138, while startDirection.x reads "Steuerzeit in °", placed at 144.
    const LanguageDirectionCaptions& start = LanguageDirectionTexts(kStart);
    // At start the third caption reads as the direction command writes it.
    const DirectionCaptions& startDirection = DirectionTexts(kStart);

    // Designated initialisers must keep the order in which FormDescription declares its members.
    // The two empty lists are filled further down.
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
    // name and member, parent, caption, font, colour, tab order, checked, click
    d.controls = {
        At(BOUND(lblTop), nullptr, start.top.caption, kHeadingFont),
        At(BOUND(lblHub), nullptr, german.hub.caption, kCaptionFont),
        At(BOUND(lblPleul), nullptr, german.pleul.caption, kCaptionFont),
        At(BOUND(lblX), nullptr, startDirection.x.caption, kCaptionFont),
        At(BOUND(imgLogo), nullptr, "LOGO", std::nullopt),
        At(BOUND(lblSquish), nullptr, german.squish.caption, kCaptionFont),
        At(BOUND(lblErgebnis), nullptr, "", kResultFont),
        At(BOUND(lblY), nullptr, start.y.caption, kResultFont),
        At(BOUND(edtHub), nullptr, "", kEntryFont, TColor::clWhite, 0),
        At(BOUND(edtPleul), nullptr, "", kEntryFont, TColor::clWindow, 1),
        At(BOUND(edtSteuer), nullptr, "", kEntryFont, TColor::clWindow, 2),
        At(BOUND(btnBerechnen), nullptr, german.calculate, kButtonFont, TColor::clDefault, 5, false,
           &TForm1::btnBerechnenClick),
        At(BOUND(btnNeu), nullptr, german.clear, kButtonFont, TColor::clDefault, 6, false, &TForm1::btnNeuClick),
        At(BOUND(btnEnde), nullptr, german.close, kButtonFont, TColor::clDefault, 7, false, &TForm1::btnEndeClick),
        At(BOUND(edtSquish), nullptr, "", kEntryFont, TColor::clWindow, 3),
        At(BOUND(rg), nullptr, german.group, std::nullopt, TColor::clDefault, 4),
        At(BOUND(rd1), &TForm1::rg, german.yes, std::nullopt, TColor::clDefault, 0, true),
        At(BOUND(rd2), &TForm1::rg, german.no, std::nullopt, TColor::clDefault, 1),
    };
    // The menus' captions and order from the layout; each item's member and
    // command here, found by its name.
    struct Item {
        // BOUND expands to the name and then the member pointer, so these two fields must stay
        // first and in this order.
        const char* name;
        Member<vcl::TMenuItem> member;
        // Null for the entries that only open a menu, such as Tool1.
        Handler onClick;
    };
    // Needs a row for each name in Form1Menu; the order of rows is free, because they are found by
    // name.
    const Item items[] = {
        {BOUND(Tool1), nullptr},
        {BOUND(GradKanal1), &TForm1::GradKanal1Click},
        {BOUND(KanalGrad1), &TForm1::KanalGrad1Click},
        {BOUND(Sprachwahl), nullptr},
        {BOUND(N11), &TForm1::N11Click},
        {BOUND(N21), &TForm1::N21Click},
        {BOUND(HelpHilfe1), nullptr},
        {BOUND(Abbreviations1), &TForm1::Abbreviations1Click},
        {BOUND(Abbreviations2), &TForm1::Abbreviations2Click},
    };
    // Returns a reference into the local items array, so it holds only while MakeForm1 runs.
    const auto itemNamed = [&items](const char* name) -> const Item& {
        for (const Item& item : items) {
            // The string_view makes this compare characters; two plain pointers would compare
            // addresses, and the names come from literals in different files.
            if (std::string_view(item.name) == name) {
                return item;
            }
        }
        // The exception leaves MakeForm1 before the static in Form1Description is set, so a later
        // call would try the build again.
        throw std::logic_error("a menu item without its member");
    };
    // Keeps the order of Form1Menu, where a menu stands before its commands.
    for (const MenuEntry& entry : Form1Menu()) {
        // The entry's parent name is turned into a member pointer the same way: GradKanal1 names
        // "Tool1" and gets &TForm1::Tool1, while Tool1 has no parent and gets nullptr.
        const Item& item = itemNamed(entry.name);
        d.menuItems.push_back({item.name, item.member, entry.parent ? itemNamed(entry.parent).member : nullptr,
                               entry.caption, item.onClick});
    }
    return d;
}

#undef BOUND

}  // namespace

// Built on the first call and kept for the rest of the program, so the TForm1 constructor can ask
// twice, for the name and for LoadForm, and read the same object.
const FormDescription& Form1Description()
{
    static const FormDescription description = MakeForm1();
    return description;
}

}  // namespace portcalc::ui
