// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_command.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "degree_table.h"
#include "engine_commands.h"
#include "engine_rules.h"
#include "rules.h"
#include "terminal_text.h"

namespace portcalc::cli {
namespace {

constexpr long kMaxTableRows = 1'000'000;

plan::Engine EngineFrom(const std::string& stroke, const std::string& rod, const std::optional<std::string>& deck,
                        calc::DecimalSeparator separator)
{
    plan::Engine e;
    e.stroke = NumberArgument("--stroke", stroke, separator);
    e.rod = NumberArgument("--rod", rod, separator);
    if (deck) {
        e.deck = NumberArgument("--deck", *deck, separator);
    }
    // The plan's rules, said of the options that carry the values.
    if (const auto problem = plan::CheckEngine(e, true)) {
        throw BadValue(OptionOf(problem->key) + ": " + problem->Message(OptionOf));
    }
    return e;
}

}  // namespace

ExitStatus RunTable(const TableArguments& a, CommandContext& context)
{
    const calc::DecimalSeparator sep = context.separator;
    const plan::Engine engine = EngineFrom(a.stroke, a.rod, a.deck, sep);
    const double from = NumberArgument("--from", a.from, sep);
    const double to = NumberArgument("--to", a.to, sep);
    const double step = NumberArgument("--step", a.step, sep);
    if (!(step > 0)) {
        throw BadValue("--step: must be greater than 0");
    }
    if (!(to >= from)) {
        throw BadValue("--to: must not be below --from");
    }
    if ((to - from) / step > static_cast<double>(kMaxTableRows)) {
        throw BadValue("--step: more than a million rows; take a larger step");
    }
    const std::vector<plan::DegreeRow> rows = plan::DegreeTable(engine, from, to, step);
    std::ostream& out = context.out;
    switch (ParseFormat(a.format)) {
    case Format::Json: {
        JsonArrayWriter json(out);
        for (const plan::DegreeRow& r : rows) {
            json.Element(nlohmann::ordered_json{{"crank_deg", r.crankDeg},
                                                {"below_tdc_mm", r.belowTdcMm},
                                                {"below_reference_mm", r.belowReferenceMm},
                                                {"port_timing_deg", r.portTimingDeg}}
                             .dump(1));
        }
        json.Finish();
        break;
    }
    case Format::Csv: {
        const char fs = CsvFieldSeparator(sep);
        out << CsvLine({"crank_deg", "below_tdc_mm", "below_reference_mm", "port_timing_deg"}, fs);
        for (const plan::DegreeRow& r : rows) {
            out << CsvLine({FullPrecision(r.crankDeg, sep), FullPrecision(r.belowTdcMm, sep),
                            FullPrecision(r.belowReferenceMm, sep), FullPrecision(r.portTimingDeg, sep)},
                           fs);
        }
        break;
    }
    case Format::Text: {
        TextTable table(out, {"Crank °", "Below TDC mm", "Below reference mm", "Port timing °"}, 0);
        for (const plan::DegreeRow& r : rows) {
            table.Row({Fixed(r.crankDeg, 2, sep), Fixed(r.belowTdcMm, 4, sep), Fixed(r.belowReferenceMm, 4, sep),
                       Fixed(r.portTimingDeg, 2, sep)});
        }
        table.Finish();
        break;
    }
    }
    return ExitStatus::Result;
}

ExitStatus RunIgnition(const IgnitionArguments& a, CommandContext& context)
{
    const calc::DecimalSeparator sep = context.separator;
    const plan::Engine engine = EngineFrom(a.stroke, a.rod, std::nullopt, sep);
    double degrees = 0;
    double mm = 0;
    if (a.degrees) {
        degrees = NumberArgument("--degrees", *a.degrees, sep);
        if (const std::optional<std::string> refused = plan::IgnitionDegreesRefusal(degrees)) {
            throw BadValue("--degrees: " + *refused);
        }
        mm = plan::IgnitionMmBeforeTdc(engine, degrees);
    } else {
        mm = NumberArgument("--mm", *a.mm, sep);
        if (const std::optional<std::string> refused = plan::IgnitionMmRefusal(engine, mm)) {
            throw BadValue("--mm: " + *refused);
        }
        degrees = plan::IgnitionDegreesBeforeTdc(engine, mm);
    }
    switch (ParseFormat(a.format)) {
    case Format::Json:
        context.out << nlohmann::ordered_json{{"degrees_before_tdc", degrees}, {"mm_before_tdc", mm}}.dump(2) << '\n';
        break;
    case Format::Csv: {
        const char fs = CsvFieldSeparator(sep);
        context.out << CsvLine({"degrees_before_tdc", "mm_before_tdc"}, fs)
                    << CsvLine({FullPrecision(degrees, sep), FullPrecision(mm, sep)}, fs);
        break;
    }
    case Format::Text:
        context.out << Fixed(degrees, 2, sep) << " ° before TDC = " << Fixed(mm, 3, sep) << " mm before TDC\n";
        break;
    }
    return ExitStatus::Result;
}

}  // namespace portcalc::cli
