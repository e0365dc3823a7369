// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <map>

#include "command_context.h"
#include "exit_status.h"
#include "plan.h"

namespace portcalc::cli {

struct PlanArguments {
    std::string file;
    std::optional<std::string> rpm;
    // An engine field's key ("bore_mm") → the value typed for it, in place
    // of the profile's.
    std::map<std::string, std::string> engine;
    std::optional<std::string> gasket;
    std::vector<std::string> targets;  // PORT=DEG
    std::string format;
    std::optional<std::string> decimal;
    std::string unit = "mm";  // of the text's lengths and of --gasket
};

// portcalc-cli plan FILE: every port and the totals, as text, CSV or JSON.
ExitStatus RunPlan(const PlanArguments& arguments, CommandContext& context);

// What a machinist is warned of before marking the cylinder (ports that
// overlap, a port wider than the bore allows), a line each on `err`; the
// output and the exit status stay as they are.
void WriteMapWarnings(std::ostream& err, const plan::Plan& plan, const plan::PlanFigures& figures,
                      calc::DecimalSeparator separator);

}  // namespace portcalc::cli
