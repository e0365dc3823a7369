#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "exit_status.h"
#include "number_text.h"

namespace portcalc::cli {

// Runs the calculate command from command-line arguments (without the
// program name), as the window would for the same entries: the result on
// out, reports, warnings and errors on err. regionalSeparator applies unless
// --decimal overrides it. Returns the exit status; a result that could not be
// written is never reported as success.
ExitStatus RunTwin(const std::vector<std::string>& args, calc::DecimalSeparator regionalSeparator,
                   std::ostream& out, std::ostream& err);

}  // namespace portcalc::cli
