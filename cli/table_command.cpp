// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_command.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "degree_table.h"

namespace portcalc::cli {
namespace {

constexpr long kMaxTableRows = 1'000'000;

plan::Engine EngineFrom(const std::string& stroke, const std::string& rod, calc::DecimalSeparator separator)
{
    plan::Engine e;
    e.stroke = NumberArgument("--stroke", stroke, separator);
    e.rod = NumberArgument("--rod", rod, separator);
    if (!(e.stroke > 0)) {
        throw BadValue("--stroke: must be greater than 0");
    }
    if (!(e.rod > e.stroke / 2)) {
        throw BadValue("--rod: must be longer than the crank radius (half the stroke)");
    }
    return e;
}

}  // namespace

ExitStatus RunTable(const TableArguments& a, CommandContext& context)
{
    const calc::DecimalSeparator sep = context.separator;
    plan::Engine engine = EngineFrom(a.stroke, a.rod, sep);
    if (a.deck) {
        engine.deck = NumberArgument("--deck", *a.deck, sep);
    }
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
        nlohmann::ordered_json json = nlohmann::ordered_json::array();
        for (const plan::DegreeRow& r : rows) {
            json.push_back({{"crank_deg", r.crankDeg},
                            {"below_tdc_mm", r.belowTdcMm},
                            {"below_reference_mm", r.belowReferenceMm},
                            {"port_timing_deg", r.portTimingDeg}});
        }
        out << json.dump(1) << '\n';
        break;
    }
    case Format::Csv: {
        const char fs = CsvFieldSeparator(sep);
        std::string text = CsvLine({"crank_deg", "below_tdc_mm", "below_reference_mm", "port_timing_deg"}, fs);
        for (const plan::DegreeRow& r : rows) {
            text += CsvLine({FullPrecision(r.crankDeg, sep), FullPrecision(r.belowTdcMm, sep),
                             FullPrecision(r.belowReferenceMm, sep), FullPrecision(r.portTimingDeg, sep)},
                            fs);
        }
        out << text;
        break;
    }
    case Format::Text: {
        std::vector<std::vector<std::string>> table;
        table.reserve(rows.size() + 1);
        table.push_back({"Crank °", "Below TDC mm", "Below reference mm", "Port timing °"});
        for (const plan::DegreeRow& r : rows) {
            table.push_back({Fixed(r.crankDeg, 2, sep), Fixed(r.belowTdcMm, 4, sep), Fixed(r.belowReferenceMm, 4, sep),
                             Fixed(r.portTimingDeg, 2, sep)});
        }
        WriteTextTable(out, table, 0);
        break;
    }
    }
    return ExitStatus::Result;
}

ExitStatus RunIgnition(const IgnitionArguments& a, CommandContext& context)
{
    const calc::DecimalSeparator sep = context.separator;
    const plan::Engine engine = EngineFrom(a.stroke, a.rod, sep);
    double degrees = 0;
    double mm = 0;
    if (a.degrees) {
        degrees = NumberArgument("--degrees", *a.degrees, sep);
        if (!(degrees >= 0 && degrees <= 180)) {
            throw BadValue("--degrees: must be from 0 to 180 degrees before TDC");
        }
        mm = plan::IgnitionMmBeforeTdc(engine, degrees);
    } else {
        mm = NumberArgument("--mm", *a.mm, sep);
        if (!(mm >= 0 && mm <= engine.stroke)) {
            throw BadValue("--mm: must be from 0 to the stroke");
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
