// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_command.h"

#include <algorithm>

#include "checks.h"
#include "engine_commands.h"
#include "engine_parts.h"
#include "fields.h"
#include "figures_json.h"
#include "plan.h"
#include "plan_columns.h"
#include "plan_csv.h"
#include "port_map.h"
#include "problem_words.h"
#include "profile.h"
#include "terminal_text.h"
#include "wording.h"

namespace portcalc::cli {
namespace {

using plan::PlanFigures;
using plan::PortFigures;

// Why a head or pipe that was set up has no figures, as the window says it;
// the reasons that are whole sentences already say that there are none.
std::string WhyNoFigures(const plan::PlanProblem& problem)
{
    const std::string said = plan::English(plan::Explained(problem));
    if (problem.rule == plan::Rule::NeedsExhaustPort || problem.rule == plan::Rule::NothingTrapped) {
        return said;
    }
    return "No figures: " + said;
}

plan::LengthUnit UnitOf(const PlanArguments& a) { return plan::UnitNamed(a.unit).value_or(plan::LengthUnit::Mm); }

plan::PlanQuestions Questions(const PlanArguments& a, calc::DecimalSeparator separator)
{
    plan::PlanQuestions q;
    if (a.rpm) {
        q.rpm = NumberArgument("--rpm", *a.rpm, separator);
    }
    if (a.gasket) {
        q.gasket = plan::FromUnit(NumberArgument("--gasket", *a.gasket, separator), UnitOf(a));
    }
    for (const std::string& target : a.targets) {
        const auto eq = target.rfind('=');
        if (eq == std::string::npos || eq == 0) {
            throw BadValue("--target: '" + target + "' is not PORT=DEG");
        }
        const std::string port = target.substr(0, eq);
        // Two wanted timings for one port: which one was meant is not ours to guess.
        if (q.wantedTimings.contains(port)) {
            throw BadValue("--target: '" + port + "' is given twice; give each port one wanted timing");
        }
        q.wantedTimings[port] = NumberArgument("--target " + port, target.substr(eq + 1), separator);
    }
    return q;
}

// The engine's values given as options, read as the window reads them
// (lengths in --unit) and held to the plan's rules, as one edit would be.
void ReadEngineOptions(const PlanArguments& a, calc::DecimalSeparator separator, plan::Plan& profile)
{
    plan::Plan next = profile;
    next.lengthUnit = UnitOf(a);
    for (const auto& [key, text] : a.engine) {
        const plan::Field* field = plan::FieldByKey(key, false);
        if (auto problem = plan::ReadField(next, field->id, std::nullopt, text, separator, plan::InEnglish())) {
            throw Refused(*problem, next.lengthUnit);
        }
    }
    if (auto problem = plan::CheckPlan(next)) {
        throw Refused(*problem, next.lengthUnit);
    }
    next.lengthUnit = profile.lengthUnit;
    profile = next;
}

void WriteJson(std::ostream& out, const plan::Plan& p, const PlanFigures& f)
{
    const auto json = plan::FiguresJson(p, f);
    // Shortest text that reads back to the same double: full precision.
    out << JsonTerminalSafe(json.dump(2)) << '\n';
}

void WriteText(std::ostream& out, const plan::Plan& p, const PlanFigures& f, double rpm,
               calc::DecimalSeparator separator, plan::LengthUnit unit)
{
    if (!p.name.empty()) {
        out << TerminalSafe(p.name) << '\n';
    }
    out << plan::English(plan::SweptVolume(f, separator)) << " at " << Fixed(rpm, 0, separator) << " rpm\n\n";
    const plan::Reader reader = plan::EnglishReader(separator, unit);
    const bool gasket = f.deckWithGasketMm.has_value();
    const bool targets = std::any_of(f.ports.begin(), f.ports.end(), [](const auto& x) { return x.fileMm.has_value(); });
    const std::vector<plan::ColumnId> ids = plan::FigureColumns(gasket, targets);
    std::vector<std::string> header;
    for (const plan::ColumnId id : ids) {
        header.push_back(plan::HeaderText(plan::Column(id), reader));
    }
    TextTable table(out, header, 2);
    for (std::size_t i = 0; i < f.ports.size(); ++i) {
        std::vector<std::string> row;
        for (const plan::ColumnId id : ids) {
            const std::string cell = plan::CellText(plan::Column(id), p.ports[i], f.ports[i], reader);
            row.push_back(id == plan::ColumnId::Name ? TerminalSafe(cell) : cell);
        }
        table.Row(std::move(row));
    }
    table.Finish();
    out << '\n';
    for (const plan::Phrase& line : plan::Totals(f, reader)) {
        out << plan::English(line) << '\n';
    }
    if (targets) {
        out << "File " << reader.Symbol() << ": negative moves the edge up (metal comes off).\n";
    }
    // In the unit asked for, whatever unit the plan is shown in elsewhere.
    plan::Plan inUnit = p;
    inUnit.lengthUnit = unit;
    const plan::EnginePartFigures parts = plan::EvaluateEngineParts(inUnit);
    if (parts.head || parts.headProblem) {
        out << "\nHead\n";
        if (parts.head) {
            WritePartFigures(out, plan::HeadFigureList(*parts.head, reader));
            WriteSquishGuidance(out, *parts.head, separator);
        } else {
            out << WhyNoFigures(*parts.headProblem) << '\n';
        }
    }
    if (parts.pipe || parts.pipeProblem) {
        out << "\nPipe (" << plan::PipeMethodWord(p.pipe->method) << ", half-angles)\n";
        if (parts.pipe) {
            WritePartFigures(out, plan::PipeFigureList(*parts.pipe, reader));
        } else {
            out << WhyNoFigures(*parts.pipeProblem) << '\n';
        }
    }
}

}  // namespace

void WriteMapWarnings(std::ostream& err, const plan::Plan& plan, const plan::PlanFigures& figures,
                      calc::DecimalSeparator separator)
{
    for (const plan::Phrase& line : plan::MapWarningWords(
             plan, figures, separator, [](const std::string& name) { return "'" + TerminalSafe(name) + "'"; })) {
        err << "portcalc-cli: " << plan::English(line) << '\n';
    }
}

ExitStatus RunPlan(const PlanArguments& arguments, CommandContext& context)
{
    plan::Plan profile;
    try {
        profile = plan::ReadProfile(arguments.file);
    } catch (const plan::ProfileError& e) {
        throw BadValue(e.what());
    }
    ReadEngineOptions(arguments, context.separator, profile);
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
    // The head's squish and the pipe at the speed asked about.
    plan::Plan atSpeed = profile;
    atSpeed.engine.rpm = questions.rpm.value_or(profile.engine.rpm);
    switch (ParseFormat(arguments.format)) {
    case Format::Json: WriteJson(context.out, atSpeed, figures); break;
    case Format::Csv:
        context.out << plan::PlanCsv(profile, figures, context.separator,
                                     [](const std::string& name) { return TerminalSafe(name); });
        break;
    case Format::Text:
        WriteText(context.out, atSpeed, figures, atSpeed.engine.rpm, context.separator, UnitOf(arguments));
        break;
    }
    WriteMapWarnings(context.err, profile, figures, context.separator);
    return ExitStatus::Result;
}

}  // namespace portcalc::cli
