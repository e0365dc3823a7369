// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace portcalc::app {

// A line Qt logged while it started: its category and message.
struct QtLogLine {
    std::string category;
    std::string message;
};

// The one line that says why the window program could not start, from what
// Qt logged before its fatal message: the display that was named and could
// not be opened, the platform plugin that could not be found, or else Qt's
// own first line. It begins with the program's name.
std::string ExplainStartFailure(const std::string& program, const std::vector<QtLogLine>& logged,
                                const std::string& fatalMessage);

}  // namespace portcalc::app
