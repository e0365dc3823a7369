// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "command_context.h"
#include "exit_status.h"

namespace portcalc::cli {

struct PlanArguments {
    std::string file;
    std::optional<std::string> rpm;
    std::optional<std::string> gasket;
    std::vector<std::string> targets;  // PORT=DEG
    std::string format;
    std::optional<std::string> decimal;
};

// portcalc-cli plan FILE: every port and the totals, as text, CSV or JSON.
ExitStatus RunPlan(const PlanArguments& arguments, CommandContext& context);

}  // namespace portcalc::cli
