// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "command_context.h"
#include "exit_status.h"

namespace portcalc::cli {

struct TableArguments {
    std::string stroke, rod;
    std::optional<std::string> deck;
    std::string from = "0", to = "360", step = "1";
    std::string format;
    std::optional<std::string> decimal;
};

struct IgnitionArguments {
    std::string stroke, rod;
    std::optional<std::string> degrees, mm;
    std::string format;
    std::optional<std::string> decimal;
};

// portcalc-cli table: the degree table.
ExitStatus RunTable(const TableArguments& arguments, CommandContext& context);

// portcalc-cli ignition: degrees before TDC and mm before TDC, either way.
ExitStatus RunIgnition(const IgnitionArguments& arguments, CommandContext& context);

}  // namespace portcalc::cli
