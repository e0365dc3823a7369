// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace portcalc::vcl {

// Flags of a message box, as the window code passes them.
enum MessageBoxFlags : unsigned {
    MB_OK = 0x0000,
    MB_ICONSTOP = 0x0010,
    MB_ICONWARNING = 0x0030,
    MB_ICONINFORMATION = 0x0040,
    MB_TASKMODAL = 0x2000,
    MB_SETFOREGROUND = 0x10000,
};

inline constexpr int IDOK = 1;

struct MessageBoxRequest {
    std::string text;     // shown as plain text, never as markup
    std::string caption;
    unsigned flags = MB_OK;
    bool ownedByApplication = true;  // false: a box with no owner window
};

// Every message box goes through one sink: the default shows a modal Qt box;
// tests install a recorder so nothing blocks.
using MessageBoxSink = std::function<int(const MessageBoxRequest&)>;

// Installs a sink and returns the previous one; an empty sink restores the default.
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);

int ShowMessageBox(const MessageBoxRequest& request);

}  // namespace portcalc::vcl
