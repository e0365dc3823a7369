// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "exit_status.h"
#include "number_text.h"

namespace portcalc::cli {

// portcalc-cli as a whole: the window's twin when no subcommand is named,
// else plan, table, ignition or batch. args are without the program name;
// regionalSeparator applies unless --decimal overrides it. Returns the exit
// status; output that could not be written is never reported as success.
ExitStatus RunCommandLine(const std::vector<std::string>& args, calc::DecimalSeparator regionalSeparator,
                          std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace portcalc::cli
