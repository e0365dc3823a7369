// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_commands.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>

#include "engine_part_list.h"
#include "drawing_output.h"
#include "engine_parts.h"
#include "fields.h"
#include "head.h"
#include "pipe.h"
#include "pipe_drawing.h"
#include "squish_diagram.h"
#include "squish_guidance.h"
#include "profile.h"
#include "profile_error.h"
#include "rules.h"
#include "terminal_text.h"
#include "units.h"

namespace portcalc::cli {
namespace {

using plan::LengthUnit;

constexpr const char* kHeadFooter =
    R"(The head volume is what a burette measures above the crown at TDC, to the
plug hole, squish gap included. Trapped CR counts the cylinder from the
exhaust's top edge: --exhaust-edge is the crown's travel from TDC to it.

Squish velocity (Blair, Design and Simulation of Two-Stroke Engines, SAE 1996,
4.5.1): at each 0.1° step the charge trapped at exhaust closing is shared
between band and bowl by volume; what leaves the band crosses the cylinder
pi * bowl diameter * (clearance + crown below TDC). The bowl's diameter follows
from the squish area ratio. The kinetic energy takes the trapped charge as
air at 1.01325 bar and 20 °C. A clearance whose flow would reach the speed of
sound (343 m/s at 20 °C) is beyond the method and refused.

Lengths are in --unit (mm or in); volumes in cm³.
)";

constexpr const char* kPipeFooter =
    R"(jennings: Jennings, Two-Stroke Tuner's Handbook (1973). The wave runs at
1,700 ft/s (518.16 m/s) to the reflection point and back while the exhaust is
open: LT = 1700 * duration / rpm inches. Belly 2.5 x and stinger 0.62 x the
header diameter, header 10 x and stinger 12 x their diameters; the reflection
point lies at the middle of the baffle cone continued to its apex.
gas-temperature: the same proportions, the wave at sqrt(1.4 * 287 * T) m/s,
T = --gas-temperature °C + 273.15 K.

All cone angles are half-angles (wall to axis): an 8° included diffuser, the
taper Jennings recommends, is --diffuser-half-angle 4. The baffle's default
of 10° is a starting point, not a handbook figure.

--from FILE takes the header diameter from a profile: its area is 1.15 x the
open area of all its exhaust ports at BDC. Without --exhaust-duration and
--rpm it also takes the first exhaust port's timing and the plan's speed.
)";

// The head's and the pipe's questions that are no value of a plan, and so
// stand in no field table.
const std::map<std::string, std::string> kQuestionOptions = {
    {"head.exhaust_travel_mm", "--exhaust-edge"}, {"head.exhaust_timing_deg", "--exhaust-timing"},
    {"head.rpm", "--rpm"},                        {"pipe.exhaust_duration_deg", "--exhaust-duration"},
    {"pipe.rpm", "--rpm"},
};

// The option of a field of the head or the pipe, as the field table names it.
std::string OptionName(plan::FieldId id) { return plan::FieldOf(id).option; }

}  // namespace

std::string OptionOf(const std::string& key)
{
    if (const plan::Field* field = plan::FieldByKey(key, false); field != nullptr && field->option != nullptr) {
        return field->option;
    }
    const auto found = kQuestionOptions.find(key);
    return found != kQuestionOptions.end() ? found->second : key;
}

// The core's problem said of the option, with lengths in the unit the user typed.
BadValue Refused(plan::PlanProblem p, LengthUnit unit)
{
    p.unit = unit;
    p = plan::Identified(std::move(p));
    const char* const option = p.field ? plan::FieldOf(*p.field).option : nullptr;
    return BadValue((option != nullptr ? std::string(option) : OptionOf(p.key)) + ": " + p.Message(OptionOf));
}

namespace {

LengthUnit UnitOf(const std::string& name) { return plan::UnitNamed(name).value_or(LengthUnit::Mm); }

std::optional<double> Number(const char* option, const std::optional<std::string>& text, calc::DecimalSeparator sep)
{
    return text ? std::optional<double>(NumberArgument(option, *text, sep)) : std::nullopt;
}

std::optional<double> Length(const char* option, const std::optional<std::string>& text, calc::DecimalSeparator sep,
                             LengthUnit unit)
{
    const std::optional<double> value = Number(option, text, sep);
    return value ? std::optional<double>(plan::FromUnit(*value, unit)) : std::nullopt;
}

void AddUnitFormatDecimal(CLI::App& command, std::string& unit, std::string& format,
                          std::optional<std::string>& decimal)
{
    command.add_option("--unit", unit, "mm or in: the unit of every length typed and written")
        ->check(CLI::IsMember({"mm", "in"}))
        ->default_str("mm");
    command.add_option("--format", format, "text, csv or json")
        ->check(CLI::IsMember({"text", "csv", "json"}))
        ->default_str("text");
    command.add_option("--decimal", decimal,
                       "decimal separator of numbers read and written; by default that of the regional settings "
                       "(LC_ALL, LC_NUMERIC, LANG)");
}

void WriteFigures(const std::vector<plan::PartFigure>& figures, Format format, CommandContext& context)
{
    const calc::DecimalSeparator sep = context.separator;
    if (format == Format::Csv) {
        const char fs = CsvFieldSeparator(sep);
        std::vector<std::string> keys, values;
        for (const plan::PartFigure& f : figures) {
            keys.emplace_back(f.key);
            values.push_back(FullPrecision(f.value, sep));
        }
        context.out << CsvLine(keys, fs) << CsvLine(values, fs);
        return;
    }
    WritePartFigures(context.out, figures);
}

// The drawings asked for: drawn in mm at 1:1 whatever --unit says (a pattern
// is cut from them), their words in the unit --unit names.
// Both are drawn and both targets checked before either file is written.
void WritePipeDrawings(const PipeArguments& a, const plan::PipeFigures& f, double savedWeldAllowanceMm,
                       CommandContext& context)
{
    plan::PipeDrawingOptions options;
    options.reader.separator = context.separator;
    options.reader.unit = UnitOf(a.unit);
    options.weldAllowanceMm = savedWeldAllowanceMm;
    if (a.weldAllowance) {
        options.weldAllowanceMm = NumberArgument("--weld-allowance", *a.weldAllowance, context.separator);
        if (!(options.weldAllowanceMm >= 0 && options.weldAllowanceMm <= plan::kMaxWeldAllowanceMm)) {
            throw BadValue("--weld-allowance: must be from 0 to " + plan::BoundText(plan::kMaxWeldAllowanceMm) + " mm");
        }
        if (!a.patterns) {
            throw BadValue("--weld-allowance: the strip is drawn on the cone patterns; give --patterns FILE");
        }
    }
    if (!a.patterns && !a.sideView) {
        return;
    }
    options.reader.translate = a.language == "de" ? GermanWords() : plan::InEnglish();
    std::vector<Output> outputs;
    if (a.patterns) {
        outputs.push_back({*a.patterns, "--patterns",
                           DrawingBytes(plan::ForPrinter(plan::ConePatterns(f, options),
                                                         ReadPrinterScale(a.scale, context.separator), options.reader),
                                        DrawingKind::Map, *a.patterns, "--patterns",
                                        "it as .svg, .pdf or .png", PaperNamed(a.paper))});
    }
    if (a.sideView) {
        outputs.push_back({*a.sideView, "--side-view",
                           DrawingBytes(plan::PipeSideView(f, options), DrawingKind::Diagram, *a.sideView,
                                        "--side-view", "it as .svg, .pdf or .png")});
    }
    WriteOutputs(outputs, a.force);
}

}  // namespace

void WritePartFigures(std::ostream& out, const std::vector<plan::PartFigure>& figures)
{
    // Label, number aligned on the right, unit.
    std::vector<std::string> numbers;
    std::size_t labelWidth = 0, numberWidth = 0;
    for (const plan::PartFigure& f : figures) {
        numbers.push_back(f.text);
        labelWidth = std::max(labelWidth, DisplayWidth(f.label.source));
        numberWidth = std::max(numberWidth, DisplayWidth(numbers.back()));
    }
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const std::string label = figures[i].label.source;
        out << label << std::string(labelWidth - DisplayWidth(label) + 2, ' ')
                    << std::string(numberWidth - DisplayWidth(numbers[i]), ' ') << numbers[i] << ' '
                    << figures[i].unit << '\n';
    }
}

void WriteSquishGuidance(std::ostream& out, const plan::HeadFigures& head, calc::DecimalSeparator sep)
{
    if (const std::optional<plan::Phrase> guidance = plan::SquishGuidanceWords(head, sep)) {
        out << plan::English(*guidance) << '\n';
    }
}

CLI::App* AddHeadCommand(CLI::App& app, HeadArguments& a)
{
    CLI::App* c = app.add_subcommand(
        "head", "The cylinder head: geometric and trapped compression ratio, and the squish band's velocity and "
                "kinetic energy");
    c->add_option("--bore", a.bore, "bore")->required();
    c->add_option("--stroke", a.stroke, "stroke")->required();
    c->add_option("--rod", a.rod, "con-rod length, centre to centre")->required();
    CLI::Option* volume = c->add_option(OptionName(plan::FieldId::HeadVolume), a.headVolume, "head volume at TDC in cm³ (as measured)");
    CLI::Option* ratio = c->add_option(OptionName(plan::FieldId::TrappedCr), a.trappedCr, "the trapped ratio the head should give");
    volume->excludes(ratio);
    CLI::Option* edge = c->add_option("--exhaust-edge", a.exhaustEdge, "crown travel from TDC to the exhaust's top edge");
    CLI::Option* timing = c->add_option("--exhaust-timing", a.exhaustTiming, "exhaust timing in degrees");
    edge->excludes(timing);
    CLI::Option* squish = c->add_option(OptionName(plan::FieldId::SquishAreaRatio), a.squishAreaRatio, "squish band area / bore area");
    CLI::Option* clearance = c->add_option(OptionName(plan::FieldId::SquishClearance), a.squishClearance, "squish clearance at TDC");
    CLI::Option* rpm = c->add_option("--rpm", a.rpm, "engine speed for the squish velocity");
    c->add_option(OptionName(plan::FieldId::CrankcaseVolume), a.crankcaseVolume,
                  "crankcase volume with the piston at BDC in cm³: the crankcase compression ratio");
    CLI::Option* diagram = c->add_option("--squish-diagram", a.squishDiagram,
                                         "also write the squish velocity against crank angle: .svg, .pdf or .png");
    c->add_option("--language", a.language, "the language of the diagram's texts: en or de")
        ->check(CLI::IsMember({"en", "de"}))
        ->default_str("en");
    c->add_flag("--force", a.force, "replace the diagram's file even when it is read-only");
    squish->needs(clearance)->needs(rpm);
    clearance->needs(squish);
    rpm->needs(squish);
    diagram->needs(squish);
    AddUnitFormatDecimal(*c, a.unit, a.format, a.decimal);
    c->footer(kHeadFooter);
    return c;
}

CLI::App* AddPipeCommand(CLI::App& app, PipeArguments& a)
{
    CLI::App* c = app.add_subcommand(
        "pipe", "The tuned pipe for the exhaust timing and speed: its tuned length, diameters and the lengths of "
                "header, cones, belly and stinger");
    c->add_option("--method", a.method, "jennings or gas-temperature")
        ->check(CLI::IsMember({"jennings", "gas-temperature"}))
        ->default_str("jennings");
    c->add_option("--exhaust-duration", a.exhaustDuration, "exhaust timing in degrees");
    c->add_option("--rpm", a.rpm, "the speed the pipe is tuned for");
    c->add_option(OptionName(plan::FieldId::HeaderDiameter), a.headerDiameter, "header (inside) diameter");
    c->add_option("--from", a.from,
                  "a profile: the exhaust that closes last, its speed and its saved pipe (or its exhaust ports for "
                  "the header); options given say otherwise");
    c->add_option(OptionName(plan::FieldId::GasTemperature), a.gasTemperature, "mean exhaust gas temperature in °C (gas-temperature)");
    c->add_option(OptionName(plan::FieldId::DiffuserHalfAngle), a.diffuserHalfAngle, "diffuser cone, wall to axis, degrees")
        ->default_str("4");
    c->add_option(OptionName(plan::FieldId::BaffleHalfAngle), a.baffleHalfAngle, "baffle cone, wall to axis, degrees")->default_str("10");
    c->add_option("--patterns", a.patterns,
                  "also write the cones developed flat at 1:1 to cut from sheet: .svg, .pdf or .png");
    c->add_option("--side-view", a.sideView, "also write the pipe's side view with its dimensions: .svg, .pdf or .png");
    c->add_option(OptionName(plan::FieldId::WeldAllowance), a.weldAllowance, "a strip along one edge of each cone pattern, mm (default 0)");
    c->add_option("--language", a.language, "the language of the drawings' texts: en or de")
        ->check(CLI::IsMember({"en", "de"}))
        ->default_str("en");
    c->add_option("--paper", a.paper, "the patterns' PDF at 1:1 on a4 (a3) or letter (tabloid) sheets")
        ->check(CLI::IsMember({"a4", "letter"}))
        ->default_str("a4");
    c->add_flag("--force", a.force, "replace a drawing's file even when it is read-only");
    AddPrinterScaleOptions(*c, a.scale);
    AddUnitFormatDecimal(*c, a.unit, a.format, a.decimal);
    c->footer(kPipeFooter);
    return c;
}

ExitStatus RunHead(const HeadArguments& a, CommandContext& context)
{
    const calc::DecimalSeparator sep = context.separator;
    const LengthUnit unit = UnitOf(a.unit);
    plan::HeadQuestion q;
    q.engine.bore = *Length("--bore", a.bore, sep, unit);
    q.engine.stroke = *Length("--stroke", a.stroke, sep, unit);
    q.engine.rod = *Length("--rod", a.rod, sep, unit);
    q.headVolumeCm3 = Number("--head-volume", a.headVolume, sep);
    q.trappedCr = Number("--trapped-cr", a.trappedCr, sep);
    q.exhaustTravelMm = Length("--exhaust-edge", a.exhaustEdge, sep, unit);
    q.exhaustTimingDeg = Number("--exhaust-timing", a.exhaustTiming, sep);
    q.crankcaseVolumeCm3 = Number("--crankcase-volume", a.crankcaseVolume, sep);
    if (a.squishAreaRatio) {
        q.squish = plan::SquishBand{*Number("--squish-area-ratio", a.squishAreaRatio, sep),
                                    *Length("--squish-clearance", a.squishClearance, sep, unit),
                                    *Number("--rpm", a.rpm, sep)};
    }
    if (!q.headVolumeCm3 && !q.trappedCr) {
        throw BadValue("head: give --head-volume or --trapped-cr");
    }
    if (!q.exhaustTravelMm && !q.exhaustTimingDeg) {
        throw BadValue("head: give --exhaust-edge or --exhaust-timing");
    }
    const plan::HeadFigures f = [&] {
        try {
            return plan::EvaluateHead(q);
        } catch (const plan::HeadError& e) {
            throw Refused(e.problem, unit);
        }
    }();
    const Format format = ParseFormat(a.format);
    if (a.squishDiagram && f.squish) {
        const plan::Reader reader{a.language == "de" ? GermanWords() : plan::InEnglish(), sep, unit};
        WriteDrawing(plan::SquishDiagram(*f.squish, reader), DrawingKind::Diagram, *a.squishDiagram, a.force,
                     "--squish-diagram", "it as .svg, .pdf or .png");
    }
    if (format == Format::Json) {
        context.out << plan::HeadJson(f, unit).dump(2) << '\n';
    } else {
        WriteFigures(plan::HeadFigureList(f, plan::EnglishReader(sep, unit)), format, context);
        if (format == Format::Text) {
            WriteSquishGuidance(context.out, f, sep);
        }
    }
    return ExitStatus::Result;
}

ExitStatus RunPipe(const PipeArguments& a, CommandContext& context)
{
    const calc::DecimalSeparator sep = context.separator;
    const LengthUnit unit = UnitOf(a.unit);
    std::optional<double> duration = Number("--exhaust-duration", a.exhaustDuration, sep);
    std::optional<double> rpm = Number("--rpm", a.rpm, sep);
    std::optional<double> header = Length("--header-diameter", a.headerDiameter, sep, unit);
    // A profile gives what the window would lay the pipe out from: the
    // exhaust that closes last, the engine's speed, and the pipe saved with
    // the plan; an option given says otherwise.
    plan::PipeSetup setup;
    bool headerFromPorts = false;
    if (a.from) {
        plan::Plan profile;
        std::optional<plan::MainExhaust> exhaust;
        try {
            profile = plan::ReadProfile(*a.from);
            exhaust = plan::MainExhaustOf(profile);
        } catch (const plan::ProfileError& e) {
            throw BadValue(e.what());
        } catch (const plan::FigureError& e) {
            throw BadValue(*a.from + ": " + e.what());
        }
        if (!exhaust) {
            throw BadValue(*a.from + ": the plan has no exhaust port to lay the pipe out from");
        }
        setup = profile.pipe.value_or(plan::PipeSetup{});
        if (!header && setup.headerDiameterMm) {
            header = setup.headerDiameterMm;
        } else if (!header) {
            header = plan::HeaderDiameterFor(profile);
            headerFromPorts = true;
            if (!header) {
                throw BadValue("--from: the exhaust ports of " + *a.from +
                               " are not open at BDC, so they size no header; give --header-diameter");
            }
        }
        duration = duration.value_or(exhaust->timingDeg);
        rpm = rpm.value_or(profile.engine.rpm);
    }
    plan::PipeQuestion q;
    q.method = a.method ? plan::PipeMethodNamed(*a.method).value_or(plan::PipeMethod::Jennings) : setup.method;
    if (!duration || !rpm || !header) {
        throw BadValue("pipe: give --exhaust-duration, --rpm and --header-diameter, or --from a profile");
    }
    q.exhaustDurationDeg = *duration;
    q.rpm = *rpm;
    q.headerDiameterMm = *header;
    q.diffuserHalfAngleDeg = Number("--diffuser-half-angle", a.diffuserHalfAngle, sep).value_or(setup.diffuserHalfAngleDeg);
    q.baffleHalfAngleDeg = Number("--baffle-half-angle", a.baffleHalfAngle, sep).value_or(setup.baffleHalfAngleDeg);
    q.gasTemperatureC = Number("--gas-temperature", a.gasTemperature, sep);
    if (!q.gasTemperatureC && q.method == plan::PipeMethod::GasTemperature) {
        q.gasTemperatureC = setup.gasTemperatureC;
    }
    if (q.gasTemperatureC && q.method == plan::PipeMethod::Jennings) {
        throw BadValue("--gas-temperature: only with --method gas-temperature (Jennings's wave runs at 1,700 ft/s)");
    }
    const plan::PipeFigures f = [&] {
        try {
            return plan::EvaluatePipe(q);
        } catch (const plan::PipeError& e) {
            // A header sized by a profile's ports is said of the profile.
            if (headerFromPorts && e.problem.key == "pipe.header_diameter_mm") {
                const std::string refused = Refused(e.problem, unit).what();
                throw BadValue("--from: the exhaust ports of " + *a.from + " ask for a header of " +
                               plan::EnglishReader(sep, unit).LengthWithUnit(q.headerDiameterMm, 1) + ", which" +
                               refused.substr(refused.find(':') + 1) +
                               "; give --header-diameter, or a steeper --diffuser-half-angle");
            }
            throw Refused(e.problem, unit);
        }
    }();
    WritePipeDrawings(a, f, setup.weldAllowanceMm, context);
    const Format format = ParseFormat(a.format);
    if (format == Format::Text && f.gasTemperatureK) {
        context.out << "Wave speed √(1.4 · 287 · T), T = " << Fixed(*q.gasTemperatureC, 2, sep) << " °C + 273.15 = "
                    << Fixed(*f.gasTemperatureK, 2, sep) << " K\n";
    }
    if (format == Format::Json) {
        context.out << plan::PipeJson(f, q.method, unit).dump(2) << '\n';
    } else {
        WriteFigures(plan::PipeFigureList(f, plan::EnglishReader(sep, unit)), format, context);
    }
    return ExitStatus::Result;
}

}  // namespace portcalc::cli
