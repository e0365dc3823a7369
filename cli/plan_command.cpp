// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_command.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "plan.h"
#include "plan_csv.h"
#include "profile.h"
#include "terminal_text.h"

namespace portcalc::cli {
namespace {

using plan::PlanFigures;
using plan::PortFigures;

const char* KindName(plan::PortKind kind) { return kind == plan::PortKind::Exhaust ? "exhaust" : "transfer"; }

plan::PlanQuestions Questions(const PlanArguments& a, calc::DecimalSeparator separator)
{
    plan::PlanQuestions q;
    if (a.rpm) {
        q.rpm = NumberArgument("--rpm", *a.rpm, separator);
    }
    if (a.gasket) {
        q.gasket = NumberArgument("--gasket", *a.gasket, separator);
    }
    for (const std::string& target : a.targets) {
        const auto eq = target.rfind('=');
        if (eq == std::string::npos || eq == 0) {
            throw BadValue("--target: '" + target + "' is not PORT=DEG");
        }
        q.wantedTimings[target.substr(0, eq)] =
            NumberArgument("--target " + target.substr(0, eq), target.substr(eq + 1), separator);
    }
    return q;
}

void WriteJson(std::ostream& out, const plan::Plan& p, const PlanFigures& f)
{
    using Json = nlohmann::ordered_json;
    Json ports = Json::array();
    for (const PortFigures& port : f.ports) {
        Json j;
        j["name"] = port.name;
        j["kind"] = KindName(port.kind);
        j["timing_deg"] = port.timingDeg;
        j["edge_mm"] = port.edgeMm;
        j["opens_deg"] = port.opensDeg;
        j["closes_deg"] = port.closesDeg;
        j["open_time_ms"] = port.openTimeMs;
        j["angle_area_mm2deg"] = port.angleAreaMm2Deg;
        j["time_area_mm2s"] = port.timeAreaMm2S;
        j["sta_s_per_m"] = port.staSPerM;
        if (port.timingWithGasketDeg) {
            j["timing_with_gasket_deg"] = *port.timingWithGasketDeg;
        }
        if (port.wantedTimingDeg) {
            j["wanted_timing_deg"] = *port.wantedTimingDeg;
            j["file_mm"] = *port.fileMm;
            j["gasket_for_wanted_mm"] = *port.gasketMm;
        }
        ports.push_back(std::move(j));
    }
    Json json;
    json["name"] = p.name;
    json["swept_volume_cm3"] = f.sweptVolumeCm3;
    json["ports"] = std::move(ports);
    json["exhaust"] = {{"sta_s_per_m", f.exhaustStaSPerM}};
    json["transfer"] = {{"sta_s_per_m", f.transferStaSPerM}};
    if (f.blowdown) {
        json["blowdown"] = {{"deg", f.blowdown->deg},
                            {"ms", f.blowdown->ms},
                            {"angle_area_mm2deg", f.blowdown->angleAreaMm2Deg},
                            {"sta_s_per_m", f.blowdown->staSPerM}};
    } else {
        json["blowdown"] = nullptr;
    }
    if (f.deckWithGasketMm) {
        json["deck_with_gasket_mm"] = *f.deckWithGasketMm;
    }
    // Shortest text that reads back to the same double: full precision.
    out << JsonTerminalSafe(json.dump(2)) << '\n';
}

void WriteText(std::ostream& out, const plan::Plan& p, const PlanFigures& f, double rpm,
               calc::DecimalSeparator separator)
{
    auto fixed = [&](double v, int decimals) { return Fixed(v, decimals, separator); };
    if (!p.name.empty()) {
        out << TerminalSafe(p.name) << '\n';
    }
    out << "Swept volume " << fixed(f.sweptVolumeCm3, 3) << " cm³ at " << fixed(rpm, 0) << " rpm\n\n";
    std::vector<std::vector<std::string>> rows = {{"Port", "Kind", "Timing °", "Edge mm", "Opens °", "Closes °",
                                                   "Open ms", "Angle-area mm²·°", "Time-area mm²·s", "STA s/m"}};
    const bool gasket = f.deckWithGasketMm.has_value();
    const bool targets = std::any_of(f.ports.begin(), f.ports.end(), [](const auto& x) { return x.fileMm.has_value(); });
    if (gasket) {
        rows[0].push_back("With gasket °");
    }
    if (targets) {
        rows[0].insert(rows[0].end(), {"Wanted °", "File mm", "or gasket mm"});
    }
    for (const PortFigures& port : f.ports) {
        std::vector<std::string> row = {TerminalSafe(port.name), KindName(port.kind), fixed(port.timingDeg, 2),
                                        fixed(port.edgeMm, 3),   fixed(port.opensDeg, 2), fixed(port.closesDeg, 2),
                                        fixed(port.openTimeMs, 3), fixed(port.angleAreaMm2Deg, 1),
                                        fixed(port.timeAreaMm2S, 4), fixed(port.staSPerM, 6)};
        if (gasket) {
            row.push_back(fixed(*port.timingWithGasketDeg, 2));
        }
        if (targets) {
            if (port.fileMm) {
                row.insert(row.end(), {fixed(*port.wantedTimingDeg, 2), fixed(*port.fileMm, 3), fixed(*port.gasketMm, 3)});
            } else {
                row.insert(row.end(), {"", "", ""});
            }
        }
        rows.push_back(std::move(row));
    }
    WriteTextTable(out, rows, 2);
    out << '\n' << "Exhaust STA " << fixed(f.exhaustStaSPerM, 6) << " s/m, transfer STA "
        << fixed(f.transferStaSPerM, 6) << " s/m\n";
    if (f.blowdown) {
        out << "Blowdown " << fixed(f.blowdown->deg, 2) << " ° = " << fixed(f.blowdown->ms, 3) << " ms, angle-area "
            << fixed(f.blowdown->angleAreaMm2Deg, 1) << " mm²·°, STA " << fixed(f.blowdown->staSPerM, 6) << " s/m\n";
    } else {
        out << "Blowdown: needs an exhaust and a transfer port\n";
    }
    if (gasket) {
        out << "Deck with the gasket change " << fixed(*f.deckWithGasketMm, 3) << " mm\n";
    }
    if (targets) {
        out << "File mm: negative moves the edge up (metal comes off).\n";
    }
}

}  // namespace

ExitStatus RunPlan(const PlanArguments& arguments, CommandContext& context)
{
    plan::Plan profile;
    try {
        profile = plan::ReadProfile(arguments.file);
    } catch (const plan::ProfileError& e) {
        throw BadValue(e.what());
    }
    const plan::PlanQuestions questions = Questions(arguments, context.separator);
    PlanFigures figures;
    try {
        figures = plan::EvaluatePlan(profile, questions);
    } catch (const plan::QuestionError& e) {
        using Q = plan::QuestionError::Question;
        const char* option = e.question == Q::Rpm ? "--rpm" : e.question == Q::Gasket ? "--gasket" : "--target";
        throw BadValue(std::string(option) + ": " + e.what());
    } catch (const plan::FigureError& e) {
        throw BadValue(arguments.file + ": " + e.what());
    }
    switch (ParseFormat(arguments.format)) {
    case Format::Json: WriteJson(context.out, profile, figures); break;
    case Format::Csv:
        context.out << plan::PlanCsv(figures, context.separator, [](const std::string& name) { return TerminalSafe(name); });
        break;
    case Format::Text:
        WriteText(context.out, profile, figures, questions.rpm.value_or(profile.engine.rpm), context.separator);
        break;
    }
    return ExitStatus::Result;
}

}  // namespace portcalc::cli
