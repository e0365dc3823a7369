// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twin.h"

#include <ostream>

#include "errors.h"
#include "press_calculate.h"
#include "terminal_text.h"

namespace portcalc::cli {

TwinOutcome CalculateAsTheWindow(const TwinRequest& request)
{
    calc::HeadlessView entries;
    entries.entries = {request.stroke, request.rod, request.third, request.squish.value_or("")};
    entries.squishIncluded = request.squish.has_value();
    const calc::WindowState state{request.english ? calc::Language::English : calc::Language::German,
                                  request.edge ? calc::Direction::MmToDegrees : calc::Direction::DegreesToMm};
    const calc::PressOutcome pressed = calc::PressCalculate(std::move(entries), state, request.separator);
    TwinOutcome outcome;
    outcome.reports = pressed.reports;
    if (pressed.error) {
        outcome.status = ExitStatus::Error;
        outcome.message = calc::ExceptionDisplayText(pressed.error->Message());
        return outcome;
    }
    if (!pressed.view.warnings.empty()) {
        outcome.status = ExitStatus::MissingEntry;
        outcome.message = pressed.view.warnings.front().text;
        return outcome;
    }
    outcome.result = pressed.view.result.value_or("");
    outcome.status = outcome.reports.empty() ? ExitStatus::Result : ExitStatus::MathReport;
    return outcome;
}

ExitStatus WriteTwinOutcome(const TwinOutcome& outcome, std::ostream& out, std::ostream& err)
{
    for (const std::string& report : outcome.reports) {
        err << TerminalSafe(report) << '\n';
    }
    if (!outcome.message.empty()) {
        err << TerminalSafe(outcome.message) << '\n';
    }
    if (outcome.status == ExitStatus::Result || outcome.status == ExitStatus::MathReport) {
        out << outcome.result << '\n';
    }
    return outcome.status;
}

}  // namespace portcalc::cli
