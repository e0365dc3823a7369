// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "command_context.h"
#include "exit_status.h"

namespace portcalc::cli {

struct BatchArguments {
    std::string format;
    std::optional<std::string> decimal;
};

// The help text on the input and output of batch.
std::string BatchHelp();

// portcalc-cli batch: one twin calculation per CSV row of `in`.
ExitStatus RunBatch(const BatchArguments& arguments, std::istream& in, CommandContext& context);

}  // namespace portcalc::cli
