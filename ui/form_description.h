// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "vcl/component.h"

// A window kept as data: what the form loader creates, where, with which
// captions and fonts, which member of the window class holds each component,
// and which handler each click is bound to. Members and handlers are named by
// typed member pointers, so a misspelt one fails to compile.

namespace portcalc::vcl {
class TButton;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;
class TRadioButton;
}  // namespace portcalc::vcl

namespace portcalc::ui {

class TForm1;

template <typename T>
using Member = T* TForm1::*;

using Handler = void (TForm1::*)(vcl::TObject* Sender);

// The member a created control is stored in; the kind of control follows
// from the member's type.
using ControlSlot = std::variant<Member<vcl::TLabel>, Member<vcl::TEdit>, Member<vcl::TButton>,
                                 Member<vcl::TGroupBox>, Member<vcl::TRadioButton>, Member<vcl::TImage>>;

struct ControlDescription {
    const char* name;  // the object name, for tests and accessibility
    ControlSlot slot;
    Member<vcl::TGroupBox> parent;  // nullptr: the form's client area
    int left, top, width, height;
    std::string caption;             // caption, text, or the picture's resource name
    std::optional<vcl::TFont> font;  // none: the parent's font
    vcl::TColor color = vcl::TColor::clDefault;
    int tabOrder = -1;  // within the parent; -1 for controls that take no focus
    bool checked = false;
    Handler onClick = nullptr;  // buttons only
};

struct MenuItemDescription {
    const char* name;
    Member<vcl::TMenuItem> slot;
    Member<vcl::TMenuItem> parent;  // nullptr: a menu of the main menu bar
    std::string caption;
    Handler onClick = nullptr;  // commands only
};

struct MenuBarDescription {
    const char* name;
    Member<vcl::TMainMenu> slot;
};

struct FormDescription {
    const char* name;
    std::string caption;
    int left, top, width, height;
    vcl::TColor color;
    vcl::TFont font;
    MenuBarDescription menuBar;
    std::vector<ControlDescription> controls;  // in creation order
    std::vector<MenuItemDescription> menuItems;
};

const FormDescription& Form1Description();

}  // namespace portcalc::ui
