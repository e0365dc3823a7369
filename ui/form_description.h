#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vcl/component.h"

// A window kept as data: what the form loader creates, where, with which
// captions and fonts, and which handler each event is bound to.

namespace portcalc::ui {

enum class ControlKind { Label, Edit, Button, GroupBox, RadioButton, Image };

struct ControlDescription {
    std::string name;
    ControlKind kind;
    std::string parent;  // empty: the form's client area
    int left, top, width, height;
    std::string caption;             // caption, text, or the picture's resource name
    std::optional<vcl::TFont> font;  // none: the parent's font
    vcl::TColor color = vcl::TColor::clDefault;
    int tabOrder = -1;  // within the parent; -1 for controls that take no focus
    bool checked = false;
};

struct MenuItemDescription {
    std::string name;
    std::string parent;  // empty: a menu of the main menu bar
    std::string caption;
};

struct EventBinding {
    std::string component;
    std::string event;
    std::string handler;
};

struct FormDescription {
    std::string name;
    std::string caption;
    int left, top, width, height;
    vcl::TColor color;
    vcl::TFont font;
    std::string menu;
    std::vector<ControlDescription> controls;  // in creation order
    std::vector<MenuItemDescription> menuItems;
    std::vector<EventBinding> events;
};

const FormDescription& Form1Description();

}  // namespace portcalc::ui
