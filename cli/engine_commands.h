// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "printer_scale_options.h"
#include "command_context.h"
#include "engine_part_list.h"
#include "exit_status.h"
#include "rules.h"

namespace CLI {
class App;
}

namespace portcalc::cli {

struct HeadArguments {
    std::string bore, stroke, rod;
    std::optional<std::string> headVolume, trappedCr, exhaustEdge, exhaustTiming;
    std::optional<std::string> squishAreaRatio, squishClearance, rpm, crankcaseVolume;
    std::optional<std::string> squishDiagram;  // .svg, .pdf or .png
    std::string language = "en";
    bool force = false;
    std::string unit = "mm";
    std::string format = "text";
    std::optional<std::string> decimal;
};

struct PipeArguments {
    std::optional<std::string> method;  // none: the profile's saved pipe, or Jennings
    std::optional<std::string> exhaustDuration, rpm, headerDiameter, from, gasTemperature;
    std::optional<std::string> diffuserHalfAngle, baffleHalfAngle;
    std::optional<std::string> patterns, sideView, weldAllowance;
    std::string language = "en";
    std::string paper = "a4";  // or "letter", for the patterns' PDF
    bool force = false;
    std::string unit = "mm";
    std::string format = "text";
    std::optional<std::string> decimal;
    PrinterScaleArguments scale;  // the cone patterns' printer
};

// The subcommands and their options, on `app`.
CLI::App* AddHeadCommand(CLI::App& app, HeadArguments& arguments);
CLI::App* AddPipeCommand(CLI::App& app, PipeArguments& arguments);

// One figure a line: label, the number aligned on the right, its unit.
void WritePartFigures(std::ostream& out, const std::vector<plan::PartFigure>& figures);
// The head's peak squish velocity against the published guidance, a line;
// nothing for a head without a squish band.
void WriteSquishGuidance(std::ostream& out, const plan::HeadFigures& head, calc::DecimalSeparator sep);

// portcalc-cli head: compression and squish.
// The option that carries the field the core names by `key` ("stroke_mm":
// "--stroke"); the key itself where no option does.
std::string OptionOf(const std::string& key);
// The core's problem said of the option that carries the field, lengths in
// `unit`: "--bore: must be from 1 to 500 mm".
BadValue Refused(plan::PlanProblem problem, plan::LengthUnit unit);

ExitStatus RunHead(const HeadArguments& arguments, CommandContext& context);

// portcalc-cli pipe: the tuned pipe's diameters and lengths.
ExitStatus RunPipe(const PipeArguments& arguments, CommandContext& context);

}  // namespace portcalc::cli
