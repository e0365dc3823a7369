// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "exit_status.h"
#include "number_text.h"

namespace portcalc::cli {

// One calculation as the window would do it for the same entries.
struct TwinRequest {
    std::string stroke;
    std::string rod;
    std::string third;  // the timing, or with `edge` the edge distance
    std::optional<std::string> squish;  // given: the squish clearance is included
    bool edge = false;
    bool english = false;
    calc::DecimalSeparator separator = U'.';
};

struct TwinOutcome {
    ExitStatus status = ExitStatus::Result;
    std::string result;                // the result text, for Result and MathReport
    std::vector<std::string> reports;  // math error reports, in order
    std::string message;               // the warning or the error as the window shows it
};

TwinOutcome CalculateAsTheWindow(const TwinRequest& request);

// The twin's output: the result on out; reports, then the warning or error on
// err, each line passed through TerminalSafe.
ExitStatus WriteTwinOutcome(const TwinOutcome& outcome, std::ostream& out, std::ostream& err);

}  // namespace portcalc::cli
