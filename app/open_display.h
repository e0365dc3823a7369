// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <memory>

namespace portcalc::app {

// Starts Qt's window system for a window program. Where it cannot (no
// display, a display that cannot be opened, a platform plugin that does not
// exist), Qt's own diagnostic lines are passed on, one line of ours says
// what failed, beginning with `program`, and the process ends with status 1.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, const char* program);

}  // namespace portcalc::app
