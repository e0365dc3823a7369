// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "command_context.h"
#include "exit_status.h"
#include "number_text.h"
#include "printer_scale.h"

// --scale-x and --scale-y: the factors a printer needs, on every command
// that draws at 1:1.

namespace portcalc::cli {

struct PrinterScaleArguments {
    std::optional<std::string> x;
    std::optional<std::string> y;
};

void AddPrinterScaleOptions(CLI::App& command, PrinterScaleArguments& arguments);

// The factors as typed (1 where none is), each held to its bounds.
plan::PrinterScale ReadPrinterScale(const PrinterScaleArguments& arguments, calc::DecimalSeparator separator);

struct CalibrationArguments {
    std::string language = "en";
    std::string paper = "a4";
    std::string output;
    bool force = false;
    PrinterScaleArguments scale;
    std::optional<std::string> decimal;
};

// portcalc-cli calibration --output calibration.pdf: the page to measure a
// printer by, drawn with the factors given.
ExitStatus RunCalibration(const CalibrationArguments& arguments, CommandContext& context);

}  // namespace portcalc::cli
