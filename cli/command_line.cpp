// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <ostream>

#include "batch_command.h"
#include "change_commands.h"
#include "command_context.h"
#include "engine_commands.h"
#include "errors.h"
#include "fields.h"
#include "plan_command.h"
#include "printer_scale_options.h"
#include "table_command.h"
#include "terminal_text.h"
#include "twin.h"
#include "version.h"

namespace portcalc::cli {
namespace {

constexpr const char* kDescription =
    R"(Converts a port timing into the height of the port's upper edge below TDC
(--timing, degrees to mm), or that height back into the timing (--edge, mm to
degrees), from the stroke and the con-rod length in mm, exactly as the portcalc
window does. The subcommands work on a whole cylinder.
)";

constexpr const char* kTwinFooter =
    R"(Each TEXT is read exactly as the window reads an entry field: blanks around the
number, a sign, digits with the decimal separator, an exponent (1,5E2); no
thousands separator. An option's value is the next argument even when it
starts with '-' (--timing -40).

Output: the result on stdout, as the window shows it. On stderr: math error
reports, the warning for a missing entry, or the error message; control
characters of typed text are shown escaped (\x1b, \u202e).
)";

constexpr const char* kUsageErrorHint = "Run 'portcalc-cli --help' for more information.";

std::string Footer()
{
    std::string text = kTwinFooter;
    text += "\nExit status:\n";
    for (const ExitStatusMeaning& s : kExitStatuses) {
        text += "  " + std::to_string(Code(s.status)) + "  " + s.meaning + "\n";
    }
    return text;
}

// A usage error of our own, beyond what the parser checks.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One UTF-8 character that is a character at all and cannot be mistaken for
// part of a number.
calc::DecimalSeparator ParseSeparator(const std::string& text)
{
    if (text.empty()) {
        throw UsageError("--decimal needs one character");
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() != length) {
        throw UsageError("--decimal needs exactly one character, not '" + text + "'");
    }
    auto c = static_cast<char32_t>(length == 1 ? lead : lead & (0x7F >> length));
    for (std::size_t i = 1; i < length; ++i) {
        const auto cont = static_cast<unsigned char>(text[i]);
        if ((cont & 0xC0) != 0x80) {
            throw UsageError("--decimal is not valid UTF-8");
        }
        c = (c << 6) | (cont & 0x3F);
    }
    if (c > 0x10FFFF) {
        throw UsageError("--decimal is beyond the last Unicode character U+10FFFF");
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
        throw UsageError("--decimal is a UTF-16 surrogate, which is no character");
    }
    if (text != calc::SeparatorText(c)) {
        throw UsageError("--decimal is not valid UTF-8");
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || IsBidiControl(c)) {
        throw UsageError("--decimal cannot be a control character");
    }
    if ((c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'E' || c == U'e' || c == U' ') {
        throw UsageError("--decimal cannot be a digit, a sign, a blank or an exponent letter");
    }
    return c;
}

struct TwinArguments {
    std::string stroke, rod, timing, edge, squish;
    // Whether each was given at all: an empty text given is a missing entry.
    CLI::Option *strokeGiven = nullptr, *rodGiven = nullptr, *timingGiven = nullptr, *edgeGiven = nullptr,
                *squishGiven = nullptr;
    bool english = false;
};

// The twin's entry options take the next argument as their value whatever it
// is, as they always have ("--timing -40", "--stroke -,"): written as one
// "--option=value" argument, the parser cannot take it for an option.
std::vector<std::string> JoinTwinValues(const std::vector<std::string>& args)
{
    static const std::array<std::string, 6> kEntryOptions = {"--stroke", "--rod",    "--timing",
                                                             "--edge",   "--squish", "--decimal"};
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An empty value stays a separate argument, which the parser keeps as
        // an empty text (after '=' it would drop it).
        if (std::find(kEntryOptions.begin(), kEntryOptions.end(), args[i]) != kEntryOptions.end() &&
            i + 1 < args.size() && !args[i + 1].empty()) {
            joined.push_back(args[i] + "=" + args[i + 1]);
            ++i;
        } else if (args[i].ends_with('=') &&
                   std::find(kEntryOptions.begin(), kEntryOptions.end(), args[i].substr(0, args[i].size() - 1)) !=
                       kEntryOptions.end()) {
            joined.push_back(args[i].substr(0, args[i].size() - 1));
            joined.emplace_back();
        } else {
            joined.push_back(args[i]);
        }
    }
    return joined;
}

ExitStatus RunTwin(const TwinArguments& a, calc::DecimalSeparator separator, std::ostream& out, std::ostream& err)
{
    const auto given = [](const CLI::Option* option) { return option->count() > 0; };
    if (!given(a.strokeGiven) || !given(a.rodGiven) || given(a.timingGiven) == given(a.edgeGiven)) {
        throw UsageError("give --stroke, --rod and one of --timing or --edge");
    }
    TwinRequest request;
    request.stroke = a.stroke;
    request.rod = a.rod;
    request.edge = given(a.edgeGiven);
    request.third = request.edge ? a.edge : a.timing;
    if (given(a.squishGiven)) {
        request.squish = a.squish;
    }
    request.english = a.english;
    request.separator = separator;
    return WriteTwinOutcome(CalculateAsTheWindow(request), out, err);
}

void AddFormatOption(CLI::App& command, std::string& format, const char* defaultFormat)
{
    format = defaultFormat;
    command.add_option("--format", format, "text, csv or json")
        ->check(CLI::IsMember({"text", "csv", "json"}))
        ->default_str(defaultFormat);
}

void AddDecimalOption(CLI::App& command, std::optional<std::string>& decimal)
{
    command.add_option("--decimal", decimal,
                       "decimal separator of numbers read and written; by default that of the regional settings "
                       "(LC_ALL, LC_NUMERIC, LANG)");
}

// The unit a profile's lengths are written in, where the profile keeps one.
void AddProfileUnitOption(CLI::App& command, std::optional<std::string>& unit, const char* what)
{
    command.add_option("--unit", unit, std::string("mm or in: ") + what + "; by default the unit the profile is kept in")
        ->check(CLI::IsMember({"mm", "in"}));
}

ExitStatus Run(const std::vector<std::string>& rawArgs, calc::DecimalSeparator regional, std::istream& in,
               std::ostream& out, std::ostream& err)
{
    CLI::App app(kDescription, "portcalc-cli");
    app.footer(Footer());
    app.set_version_flag("--version", "portcalc-cli " PORTCALC_VERSION);
    app.require_subcommand(0, 1);

    TwinArguments twin;
    std::optional<std::string> decimal;
    twin.strokeGiven = app.add_option("--stroke", twin.stroke, "stroke in mm")->type_name("TEXT");
    twin.rodGiven = app.add_option("--rod", twin.rod, "con-rod length in mm, centre to centre")->type_name("TEXT");
    twin.timingGiven =
        app.add_option("--timing", twin.timing, "port timing in degrees of crank angle")->type_name("TEXT");
    twin.edgeGiven =
        app.add_option("--edge", twin.edge, "distance of the port's upper edge below TDC in mm")->type_name("TEXT");
    twin.squishGiven =
        app.add_option("--squish", twin.squish,
                       "include this squish clearance in mm (an empty TEXT is a missing entry, as in the window)")
            ->type_name("TEXT");
    app.add_flag("--english", twin.english,
                 "English warning; with --edge and --squish the values are scaled by 1/0.3937 first, as the "
                 "English window does")
        ->disable_flag_override();
    app.add_option("--decimal", decimal,
                   "decimal separator of the texts and the result; by default that of the regional settings "
                   "(LC_ALL, LC_NUMERIC, LANG)")
        ->type_name("SEP");

    PlanArguments plan;
    CLI::App* planCommand = app.add_subcommand(
        "plan", "Every port of a cylinder from a profile file (.portplan.json): timing, edge, time-area, STA, blowdown");
    planCommand->add_option("FILE", plan.file, "the profile")->required();
    planCommand->add_option("--rpm", plan.rpm, "engine speed in place of the profile's");
    // Every other value of the engine that the field table gives an option
    // (the speed and the gasket are questions of their own).
    for (const plan::Field& field : plan::Fields()) {
        if (field.option == nullptr || field.owner != plan::FieldOwner::Engine || field.id == plan::FieldId::Rpm) {
            continue;
        }
        const std::string key = field.key;
        planCommand->add_option_function<std::string>(
            field.option, [&plan, key](const std::string& text) { plan.engine[key] = text; },
            plan::WithoutAccessKey(field.label.source) + " in place of the profile's" +
                (plan::IsLength(field) ? ", in mm or in --unit" : ""));
    }
    planCommand->add_option("--gasket", plan.gasket,
                            "a change of the base gasket in mm, or in --unit (thicker: positive): every port's new "
                            "timing and the new deck height");
    planCommand->add_option("--target", plan.targets,
                            "PORT=DEG: how much to file (or which gasket change) gives that port this timing")
        ->type_name("PORT=DEG");
    AddFormatOption(*planCommand, plan.format, "text");
    AddDecimalOption(*planCommand, plan.decimal);
    planCommand->add_option("--unit", plan.unit, "mm or in: the lengths of the text and of --gasket (CSV and JSON keep mm)")
        ->check(CLI::IsMember({"mm", "in"}))
        ->default_str("mm");
    planCommand->footer(
        "Timings and edges use the exact pi; they round-trip to 1e-9 degrees from 60 to 300 degrees (near TDC "
        "and BDC a small change of the edge moves the timing a lot). The window divides by 3.141592654 and "
        "differs by up to about 5e-8 degrees.");

    TableArguments table;
    CLI::App* tableCommand = app.add_subcommand(
        "table", "Degree table: piston below TDC and below the reference, and the timing of a port whose edge "
                 "sits there");
    tableCommand->add_option("--stroke", table.stroke, "stroke in mm")->required();
    tableCommand->add_option("--rod", table.rod, "con-rod length in mm")->required();
    tableCommand->add_option("--deck", table.deck, "deck height in mm (default 0)");
    tableCommand->add_option("--from", table.from, "first crank angle, degrees after TDC")->default_str("0");
    tableCommand->add_option("--to", table.to, "last crank angle")->default_str("360");
    tableCommand->add_option("--step", table.step, "step in degrees")->default_str("1");
    AddFormatOption(*tableCommand, table.format, "text");
    AddDecimalOption(*tableCommand, table.decimal);

    IgnitionArguments ignition;
    CLI::App* ignitionCommand =
        app.add_subcommand("ignition", "Ignition timing: degrees before TDC to mm before TDC, or back");
    ignitionCommand->add_option("--stroke", ignition.stroke, "stroke in mm")->required();
    ignitionCommand->add_option("--rod", ignition.rod, "con-rod length in mm")->required();
    CLI::Option* degrees = ignitionCommand->add_option("--degrees", ignition.degrees, "degrees before TDC");
    CLI::Option* mm = ignitionCommand->add_option("--mm", ignition.mm, "mm before TDC");
    degrees->excludes(mm);
    AddFormatOption(*ignitionCommand, ignition.format, "text");
    AddDecimalOption(*ignitionCommand, ignition.decimal);

    BatchArguments batch;
    CLI::App* batchCommand = app.add_subcommand(
        "batch", "Many conversions from CSV on stdin, each computed as the window (and the twin) computes it");
    AddFormatOption(*batchCommand, batch.format, "csv");
    AddDecimalOption(*batchCommand, batch.decimal);
    batchCommand->footer(BatchHelp());

    CompareArguments compare;
    CLI::App* compareCommand = app.add_subcommand(
        "compare", "Two plans side by side: each port's timing, edge and STA before and after, and the totals' "
                   "changes (blowdown, exhaust and transfer STA)");
    compareCommand->add_option("FILES", compare.files,
                               "BEFORE AFTER, two profiles; or one profile that holds its baseline")
        ->required()
        ->expected(1, 2);
    AddProfileUnitOption(*compareCommand, compare.unit, "the lengths of the text (CSV and JSON keep mm)");
    AddFormatOption(*compareCommand, compare.format, "text");
    AddDecimalOption(*compareCommand, compare.decimal);

    ReferenceArguments reference;
    CLI::App* referenceCommand = app.add_subcommand(
        "reference", "The plan's exhaust, transfer and blowdown STA against reference figures: their ratio and "
                     "the speed at which this plan's ports give them");
    referenceCommand->add_option("FILE", reference.file, "the profile")->required();
    referenceCommand->add_option("--with", reference.with,
                                 "a profile of a cylinder you know, or a reference set (\"format\": "
                                 "\"portcalc-reference\"); by default Jennings' bands shipped with portcalc");
    reference.unit = "s/m";
    referenceCommand->add_option("--unit", reference.unit, "s/m or s-cm2/cm3 (1 s·cm²/cm³ = 100 s/m)")
        ->check(CLI::IsMember({"s/m", "s-cm2/cm3"}))
        ->default_str("s/m");
    AddFormatOption(*referenceCommand, reference.format, "text");
    AddDecimalOption(*referenceCommand, reference.decimal);

    MapArguments map;
    CLI::App* mapCommand = app.add_subcommand(
        "map", "The port map: the cylinder wall unrolled, each port at its place, at 1:1 with a 100 mm scale bar");
    mapCommand->add_option("FILE", map.file, "the profile")->required();
    mapCommand->add_option("--language", map.language, "the language of its texts: en or de")
        ->check(CLI::IsMember({"en", "de"}))
        ->default_str("en");
    mapCommand->add_option("--paper", map.paper, "the PDF at 1:1 on a4 (a3) or letter (tabloid) sheets")
        ->check(CLI::IsMember({"a4", "letter"}))
        ->default_str("a4");
    mapCommand->add_option("--output", map.output, "the file to write, .svg, .pdf (1:1 on A4 or A3) or .png; replaced atomically")->required();
    mapCommand->add_flag("--force", map.force, "replace the output even when it is read-only");
    AddProfileUnitOption(*mapCommand, map.unit, "the lengths of its labels (the map is drawn in mm at 1:1)");
    AddPrinterScaleOptions(*mapCommand, map.scale);
    AddDecimalOption(*mapCommand, map.decimal);

    SheetArguments sheet;
    CLI::App* sheetCommand = app.add_subcommand(
        "sheet", "The shop sheet, as the plan window prints it: every port, the totals, before and after with the "
                 "work at the bench where the profile has a baseline, the diagrams and the port map");
    sheetCommand->add_option("FILE", sheet.file, "the profile")->required();
    sheetCommand->add_option("--language", sheet.language, "the language of its texts: en or de")
        ->check(CLI::IsMember({"en", "de"}))
        ->default_str("en");
    sheetCommand->add_option("--paper", sheet.paper, "a4 or letter")
        ->check(CLI::IsMember({"a4", "letter"}))
        ->default_str("a4");
    sheetCommand->add_option("--output", sheet.output,
                             "the file to write, replaced atomically: .pdf as printed, or its words and tables as "
                             ".txt, .csv or .json")
        ->required();
    sheetCommand->add_flag("--force", sheet.force, "replace the output even when it is read-only");
    AddProfileUnitOption(*sheetCommand, sheet.unit, "every length on the sheet");
    AddDecimalOption(*sheetCommand, sheet.decimal);

    DiagramArguments diagram;
    CLI::App* diagramCommand = app.add_subcommand(
        "diagram", "A diagram of the plan: the timing circle or the open area against crank angle, as the window "
                   "and the browser page draw it");
    diagramCommand->add_option("FILE", diagram.file, "the profile")->required();
    diagramCommand->add_option("--type", diagram.type, "timing (the crank circle) or area (the open area curve)")
        ->check(CLI::IsMember({"timing", "area"}))
        ->default_str("timing");
    diagramCommand->add_option("--language", diagram.language, "the language of its texts: en or de")
        ->check(CLI::IsMember({"en", "de"}))
        ->default_str("en");
    diagramCommand->add_option("--output", diagram.output, "the file to write, .svg, .pdf (on A4) or .png; replaced atomically")
        ->required();
    diagramCommand->add_flag("--force", diagram.force, "replace the output even when it is read-only");
    AddDecimalOption(*diagramCommand, diagram.decimal);

    WheelArguments wheel;
    CLI::App* wheelCommand = app.add_subcommand(
        "wheel", "A degree wheel to print at 1:1: degrees both ways from TDC, with the plan's port events");
    wheelCommand->add_option("FILE", wheel.file, "the profile")->required();
    wheelCommand->add_option("--diameter", wheel.diameter, "the wheel's diameter in mm, 80 to 1000")->default_str("200");
    wheelCommand->add_option("--ignition", wheel.ignition, "mark the ignition, degrees before TDC");
    wheelCommand->add_option("--language", wheel.language, "the language of its texts: en or de")
        ->check(CLI::IsMember({"en", "de"}))
        ->default_str("en");
    wheelCommand->add_option("--output", wheel.output, "the file to write, .svg, .pdf (1:1) or .png; replaced atomically")
        ->required();
    wheelCommand->add_option("--paper", wheel.paper, "the PDF at 1:1 on a4 (a3) or letter (tabloid) sheets")
        ->check(CLI::IsMember({"a4", "letter"}))
        ->default_str("a4");
    wheelCommand->add_flag("--force", wheel.force, "replace the output even when it is read-only");
    AddPrinterScaleOptions(*wheelCommand, wheel.scale);
    AddDecimalOption(*wheelCommand, wheel.decimal);

    CalibrationArguments calibration;
    CLI::App* calibrationCommand = app.add_subcommand(
        "calibration", "A page to measure a printer by: a 100 mm square, 100 mm and 4 in bars across and down, and "
                       "how to work out the factors --scale-x and --scale-y");
    calibrationCommand->add_option("--language", calibration.language, "the language of its texts: en or de")
        ->check(CLI::IsMember({"en", "de"}))
        ->default_str("en");
    calibrationCommand->add_option("--paper", calibration.paper, "a4 or letter")
        ->check(CLI::IsMember({"a4", "letter"}))
        ->default_str("a4");
    calibrationCommand->add_option("--output", calibration.output, "the file to write, .pdf (1:1), .svg or .png; replaced atomically")
        ->required();
    calibrationCommand->add_flag("--force", calibration.force, "replace the output even when it is read-only");
    AddPrinterScaleOptions(*calibrationCommand, calibration.scale);
    AddDecimalOption(*calibrationCommand, calibration.decimal);

    HeadArguments head;
    CLI::App* headCommand = AddHeadCommand(app, head);
    PipeArguments pipe;
    CLI::App* pipeCommand = AddPipeCommand(app, pipe);

    // get_subcommands returns a fresh vector on each call: one copy, one range.
    const std::vector<CLI::App*> subcommands = app.get_subcommands({});
    const bool subcommandFirst =
        !rawArgs.empty() && std::any_of(subcommands.begin(), subcommands.end(),
                                        [&](const CLI::App* s) { return s->get_name() == rawArgs.front(); });
    std::vector<std::string> args = subcommandFirst ? rawArgs : JoinTwinValues(rawArgs);
    std::reverse(args.begin(), args.end());  // the parser takes them last first
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return ExitStatus::Result;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        return ExitStatus::Result;
    } catch (const CLI::ParseError& e) {
        err << "portcalc-cli: " << TerminalSafe(e.what()) << '\n' << kUsageErrorHint << '\n';
        return ExitStatus::Usage;
    }

    try {
        std::optional<std::string> chosen = decimal;
        for (const auto* sub : {&plan.decimal, &table.decimal, &ignition.decimal, &batch.decimal, &compare.decimal,
                                &reference.decimal, &map.decimal, &sheet.decimal, &diagram.decimal, &head.decimal,
                                &pipe.decimal, &wheel.decimal, &calibration.decimal}) {
            if (*sub) {
                chosen = *sub;
            }
        }
        const calc::DecimalSeparator separator = chosen ? ParseSeparator(*chosen) : regional;
        CommandContext context{out, err, separator};
        if (planCommand->parsed()) {
            return RunPlan(plan, context);
        }
        if (tableCommand->parsed()) {
            return RunTable(table, context);
        }
        if (ignitionCommand->parsed()) {
            if (!ignition.degrees && !ignition.mm) {
                throw UsageError("ignition: give --degrees or --mm");
            }
            return RunIgnition(ignition, context);
        }
        if (batchCommand->parsed()) {
            return RunBatch(batch, in, context);
        }
        if (compareCommand->parsed()) {
            return RunCompare(compare, context);
        }
        if (referenceCommand->parsed()) {
            return RunReference(reference, context);
        }
        if (mapCommand->parsed()) {
            return RunMap(map, context);
        }
        if (sheetCommand->parsed()) {
            return RunSheet(sheet, context);
        }
        if (diagramCommand->parsed()) {
            return RunDiagram(diagram, context);
        }
        if (wheelCommand->parsed()) {
            return RunWheel(wheel, context);
        }
        if (calibrationCommand->parsed()) {
            return RunCalibration(calibration, context);
        }
        if (headCommand->parsed()) {
            return RunHead(head, context);
        }
        if (pipeCommand->parsed()) {
            return RunPipe(pipe, context);
        }
        return RunTwin(twin, separator, out, err);
    } catch (const UsageError& e) {
        err << "portcalc-cli: " << TerminalSafe(e.what()) << '\n' << kUsageErrorHint << '\n';
        return ExitStatus::Usage;
    } catch (const BadValue& e) {
        err << "portcalc-cli: " << TerminalSafe(e.what()) << '\n';
        return ExitStatus::Error;
    } catch (const std::ios_base::failure&) {
        err << "portcalc-cli: stdin could not be read\n";
        return ExitStatus::Error;
    }
}

// What was written must have arrived: a full disk, a closed stream or a
// reader that has gone turn the status into OutputLost.
ExitStatus CheckWritten(ExitStatus status, std::ostream& out, std::ostream& err)
{
    // A write that failed while the command ran left the stream bad, and a
    // bad stream's flush tries nothing: cleared, the flush tries what is
    // still pending again, and the system says why it fails.
    const bool failedBefore = !out;
    out.clear();
    errno = 0;
    if (!out.flush() || failedBefore) {
        const int error = errno;
        err << "portcalc-cli: the output could not be written"
            << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
        err.flush();
        return ExitStatus::OutputLost;
    }
    if (!err.flush()) {
        return ExitStatus::OutputLost;
    }
    return status;
}

}  // namespace

double NumberArgument(const std::string& option, const std::string& text, calc::DecimalSeparator separator)
{
    try {
        return calc::NarrowToDouble(calc::TextToNumber(text, separator));
    } catch (const calc::EOverflow&) {
        // A number, but beyond what any figure here can hold.
        throw BadValue(option + ": '" + text + "' is too large");
    } catch (const calc::Exception&) {
        throw BadValue(option + ": '" + text + "' is no number (the decimal separator is '" +
                       calc::SeparatorText(separator) + "')");
    }
}

Format ParseFormat(const std::string& name)
{
    return name == "csv" ? Format::Csv : name == "json" ? Format::Json : Format::Text;
}

ExitStatus RunCommandLine(const std::vector<std::string>& args, calc::DecimalSeparator regionalSeparator,
                          std::istream& in, std::ostream& out, std::ostream& err)
{
    ExitStatus status = ExitStatus::Result;
    try {
        status = Run(args, regionalSeparator, in, out, err);
    } catch (const std::bad_alloc&) {
        err << "portcalc-cli: out of memory\n";
        status = ExitStatus::OutOfMemory;
    } catch (const std::exception& e) {
        // A fault of our own: said, never an abort.
        err << "portcalc-cli: internal error: " << TerminalSafe(e.what()) << '\n';
        status = ExitStatus::Error;
    }
    return CheckWritten(status, out, err);
}

}  // namespace portcalc::cli
