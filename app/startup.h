// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace portcalc::app {

// Starts the window program and runs it until the main window closes.
// Returns the process exit code.
int RunPortcalc(int& argc, char** argv);

// Declined math error reports show a box with no owner, captioned with the
// executable's file name.
void ShowMathErrorsInBoxes(const std::string& exeName);

}  // namespace portcalc::app
