// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

// Where the calculator's controls stand and what its menus hold, as plain
// data: the window's form is built from it, and the browser page sets the
// same form from it.

namespace portcalc::ui {

// A control's box in pixels of its parent's client area.
struct ControlBox {
    const char* name;    // the control's object name, as the page's element id
    const char* parent;  // "rg" for a radio button; nullptr: the form
    int left, top, width, height;
};

// Every control, in the form's creation order. A caption whose place
// follows its words (lblTop, lblHub, ...) stands here where it starts; the
// language's captions say where they stand.
const std::vector<ControlBox>& Form1Boxes();
const ControlBox& Form1Box(std::string_view name);

// The main menu: each menu of the bar, then its commands under it.
struct MenuEntry {
    const char* name;
    const char* parent;  // nullptr: a menu of the bar
    const char* caption;
};
const std::vector<MenuEntry>& Form1Menu();

}  // namespace portcalc::ui
