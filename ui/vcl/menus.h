// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "component.h"

class QMenu;
class QMenuBar;

namespace portcalc::vcl {

class TMenuItem;

class TMainMenu : public TComponent {
public:
    TMainMenu(std::string name, QMenuBar* bar);
    QMenuBar* Bar() const { return bar_; }

private:
    QMenuBar* bar_;
};

// A menu of the bar, or a command inside one.
class TMenuItem : public TComponent {
public:
    TMenuItem(std::string name, std::string caption);
    const std::string& Caption() const { return caption_; }
    TNotifyEvent OnClick;

    // Places this item in the bar (a menu) or in a parent menu (a command).
    void AttachTo(TMainMenu& menu);
    void AttachTo(TMenuItem& parent);

private:
    std::string caption_;
    QMenu* menu_ = nullptr;  // for a menu of the bar
};

}  // namespace portcalc::vcl
