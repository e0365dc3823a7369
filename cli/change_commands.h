// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "printer_scale_options.h"
#include "command_context.h"
#include "exit_status.h"

namespace portcalc::cli {

struct CompareArguments {
    std::vector<std::string> files;  // BEFORE AFTER, or one file with a baseline
    std::optional<std::string> unit;  // "mm" or "in"; none: the later profile's
    std::string format;
    std::optional<std::string> decimal;
};

// portcalc-cli compare BEFORE AFTER: each port's timing, edge and STA before
// and after, and the totals' changes.
ExitStatus RunCompare(const CompareArguments& arguments, CommandContext& context);

struct ReferenceArguments {
    std::string file;
    std::optional<std::string> with;  // a profile or a reference set; none: Jennings' bands shipped with portcalc
    std::string unit;
    std::string format;
    std::optional<std::string> decimal;
};

// portcalc-cli reference FILE: the plan's STA against a reference.
ExitStatus RunReference(const ReferenceArguments& arguments, CommandContext& context);

struct MapArguments {
    std::string file;
    std::string language = "en";  // or "de"
    std::string paper = "a4";     // or "letter"
    std::string output;
    bool force = false;  // replace a read-only output
    std::optional<std::string> unit;     // of the labels' lengths; none: the profile's
    std::optional<std::string> decimal;  // of the figures in the labels
    PrinterScaleArguments scale;
};

// portcalc-cli map FILE --output map.svg: the port map at 1:1.
ExitStatus RunMap(const MapArguments& arguments, CommandContext& context);

struct WheelArguments {
    std::string file;
    std::optional<std::string> diameter;  // mm
    std::optional<std::string> ignition;  // degrees before TDC
    std::string language = "en";
    std::string paper = "a4";  // or "letter"
    std::string output;
    bool force = false;
    std::optional<std::string> decimal;
    PrinterScaleArguments scale;
};

// portcalc-cli wheel FILE --output wheel.pdf: the degree wheel at 1:1.
ExitStatus RunWheel(const WheelArguments& arguments, CommandContext& context);

struct SheetArguments {
    std::string file;
    std::string language = "en";  // or "de"
    std::string paper = "a4";     // or "letter"
    std::string output;
    bool force = false;  // replace a read-only output
    std::optional<std::string> unit;     // of its lengths; none: the profile's
    std::optional<std::string> decimal;  // of the figures
};

// portcalc-cli sheet FILE --output sheet.pdf: the window's shop sheet.
ExitStatus RunSheet(const SheetArguments& arguments, CommandContext& context);

struct DiagramArguments {
    std::string file;
    std::string type = "timing";     // or "area"
    std::string language = "en";     // or "de"
    std::string output;
    bool force = false;  // replace a read-only output
    std::optional<std::string> decimal;  // of the figures in the labels
};

// portcalc-cli diagram FILE --type timing --output circle.svg: a diagram of
// the plan, the bytes the window and the browser page write for it.
ExitStatus RunDiagram(const DiagramArguments& arguments, CommandContext& context);

}  // namespace portcalc::cli
