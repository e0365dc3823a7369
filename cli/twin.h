#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "number_text.h"

namespace portcalc {

// Exit statuses of the command-line twin.
enum TwinExit : int {
    kTwinResult = 0,         // a number was printed
    kTwinError = 1,          // an error object ended the command
    kTwinUsage = 2,          // the command line was not understood
    kTwinMissingEntry = 3,   // a needed entry is empty: the warning was printed
    kTwinMathReport = 4,     // a math error was reported; the result printed is NAN
};

// Runs the calculate command from command-line arguments (without the
// program name). regionalSeparator applies unless --decimal overrides it.
int RunTwin(const std::vector<std::string>& args, DecimalSeparator regionalSeparator, std::ostream& out,
            std::ostream& err);

}  // namespace portcalc
