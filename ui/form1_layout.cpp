// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_layout.h"

#include <stdexcept>

#include "form1_texts.h"

namespace portcalc::ui {

// The table is filled on the first call only, and later calls return the same vector. A radio
// button's place counts from its group: rd1's 8, 16 starts at rg, which itself stands at 352, 104.
const std::vector<ControlBox>& Form1Boxes()
{
    // The window starts in German, degrees to mm; its third caption reads as
    // the direction command writes it.
    constexpr calc::WindowState kStart{};
    const LanguageCaptions& german = LanguageTexts(kStart.language);
    // Supplies the left edge of the heading and the result caption, 40 and 64 in the starting
    // state; the other numbers of those rows are fixed in the table.
    const LanguageDirectionCaptions& start = LanguageDirectionTexts(kStart);
    const DirectionCaptions& startDirection = DirectionTexts(kStart);
    // name, parent, left, top, width, height
    static const std::vector<ControlBox> boxes = {
        {"lblTop", nullptr, start.top.left, 8, 399, 16},
        {"lblHub", nullptr, german.hub.left, 56, 50, 13},
        {"lblPleul", nullptr, german.pleul.left, 88, 79, 13},
        {"lblX", nullptr, startDirection.x.left, 120, 65, 13},
        {"imgLogo", nullptr, 144, 272, 201, 73},
        {"lblSquish", nullptr, german.squish.left, 152, 144, 13},
        {"lblErgebnis", nullptr, 224, 192, 6, 20},
        {"lblY", nullptr, start.y.left, 192, 139, 20},
        {"edtHub", nullptr, 224, 48, 121, 21},
        {"edtPleul", nullptr, 224, 80, 121, 21},
        {"edtSteuer", nullptr, 224, 112, 121, 21},
        {"btnBerechnen", nullptr, 40, 232, 129, 25},
        {"btnNeu", nullptr, 184, 232, 121, 25},
        {"btnEnde", nullptr, 320, 232, 121, 25},
        {"edtSquish", nullptr, 224, 144, 121, 21},
        {"rg", nullptr, 352, 104, 105, 65},
        {"rd1", "rg", 8, 16, 90, 17},
        {"rd2", "rg", 8, 40, 90, 17},
    };
    return boxes;
}

// Finds a box by its exact, case-sensitive name. The reference points into the static table, so it
// stays valid after the call.
const ControlBox& Form1Box(std::string_view name)
{
    for (const ControlBox& box : Form1Boxes()) {
        if (name == box.name) {
            return box;
        }
    }
    // Reached when a name has no row, which is a mismatch between the callers' names and the
    // table, not something a user can cause by typing.
    throw std::logic_error("a control missing from the form's layout");
}

const std::vector<MenuEntry>& Form1Menu()
{
    // A parent is given by name and stands before its commands. MakeForm1 looks up both names
    // among its own items and throws if one is absent, so a new entry needs a row there too. The
    // captions stay the same in both languages, since the language commands do not rewrite them.
    static const std::vector<MenuEntry> menu = {
        {"Tool1", nullptr, "Tool"},
        {"GradKanal1", "Tool1", "°   ->   mm"},
        {"KanalGrad1", "Tool1", "mm   ->   °"},
        {"Sprachwahl", nullptr, "Sprache (Language)"},
        {"N11", "Sprachwahl", "Deutsch"},
        {"N21", "Sprachwahl", "English"},
        {"HelpHilfe1", nullptr, "Hilfe (Help)"},
        {"Abbreviations1", "HelpHilfe1", "Deutsch"},
        {"Abbreviations2", "HelpHilfe1", "English"},
    };
    return menu;
}

}  // namespace portcalc::ui
