// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include "number_text.h"
#include "output_format.h"

namespace portcalc::cli {

// What every subcommand writes to and reads numbers with.
struct CommandContext {
    std::ostream& out;
    std::ostream& err;
    calc::DecimalSeparator separator;  // regional, or --decimal
};

// A value on the command line or in a file that cannot be used: exit status 1
// with this one line.
class BadValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number typed on the command line, read as the window reads an entry.
double NumberArgument(const std::string& option, const std::string& text, calc::DecimalSeparator separator);

Format ParseFormat(const std::string& name);

}  // namespace portcalc::cli
