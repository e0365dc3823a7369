// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printer_scale_options.h"

#include "drawing_output.h"

namespace portcalc::cli {

void AddPrinterScaleOptions(CLI::App& command, PrinterScaleArguments& arguments)
{
    command.add_option("--scale-x", arguments.x,
                       "the printer's factor across the paper: 100 / the length its 100 mm bar prints at (see "
                       "calibration); default 1");
    command.add_option("--scale-y", arguments.y, "the printer's factor down the paper, the same way; default 1");
}

plan::PrinterScale ReadPrinterScale(const PrinterScaleArguments& a, calc::DecimalSeparator separator)
{
    plan::PrinterScale scale;
    for (const auto& [option, text, factor] : {std::tuple{"--scale-x", &a.x, &scale.x}, std::tuple{"--scale-y", &a.y, &scale.y}}) {
        if (*text) {
            *factor = NumberArgument(option, **text, separator);
            if (const std::optional<std::string> refused = plan::PrinterScaleRefusal(*factor)) {
                throw BadValue(std::string(option) + ": " + *refused);
            }
        }
    }
    return scale;
}

ExitStatus RunCalibration(const CalibrationArguments& a, CommandContext& context)
{
    const plan::PrinterScale scale = ReadPrinterScale(a.scale, context.separator);
    const plan::Reader reader{a.language == "de" ? GermanWords() : plan::InEnglish(), context.separator,
                              plan::LengthUnit::Mm};
    WriteDrawing(plan::CalibrationSheet(PaperNamed(a.paper), scale, reader), DrawingKind::Map, a.output, a.force,
                 "--output", "the sheet as .svg, .pdf (1:1) or .png", PaperNamed(a.paper));
    return ExitStatus::Result;
}

}  // namespace portcalc::cli
