// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twin.h"

#include <array>
#include <ostream>

#include "calculate.h"
#include "errors.h"
#include "math_error.h"
#include "scoped_hook.h"
#include "terminal_text.h"

namespace portcalc::cli {
namespace {

class TwinView : public calc::CalculationView {
public:
    explicit TwinView(std::array<std::string, 4> entries, bool squishIncluded)
        : entries_(std::move(entries)), squishIncluded_(squishIncluded)
    {
    }
    std::string EntryText(calc::EntryField f) const override { return entries_[static_cast<std::size_t>(f)]; }
    void ClearSquishEntry() override { entries_[static_cast<std::size_t>(calc::EntryField::Squish)].clear(); }
    bool SquishIncluded() const override { return squishIncluded_; }
    bool SquishExcluded() const override { return !squishIncluded_; }
    void ShowResult(const std::string& text) override { result = text; }
    void ShowWarning(const calc::Warning& w) override { warning = w; }

    std::optional<std::string> result;
    std::optional<calc::Warning> warning;

private:
    std::array<std::string, 4> entries_;
    bool squishIncluded_;
};

}  // namespace

TwinOutcome CalculateAsTheWindow(const TwinRequest& request)
{
    TwinView view({request.stroke, request.rod, request.third, request.squish.value_or("")},
                  request.squish.has_value());
    const calc::WindowState state{request.english ? calc::Language::English : calc::Language::German,
                                  request.edge ? calc::Direction::MmToDegrees : calc::Direction::DegreesToMm};
    TwinOutcome outcome;
    const calc::ScopedHook<calc::MathErrorDisplay> reports(
        &calc::SetMathErrorDisplay, [&outcome](const std::string& text) { outcome.reports.push_back(text); });
    try {
        calc::RunCalculation(view, state, request.separator);
    } catch (const calc::Exception& e) {
        outcome.status = ExitStatus::Error;
        outcome.message = calc::ExceptionDisplayText(e.Message());
        return outcome;
    }
    if (view.warning) {
        outcome.status = ExitStatus::MissingEntry;
        outcome.message = view.warning->text;
        return outcome;
    }
    outcome.result = view.result.value_or("");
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
