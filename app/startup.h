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
