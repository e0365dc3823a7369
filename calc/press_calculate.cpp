// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "press_calculate.h"

#include "math_error.h"
#include "scoped_hook.h"

namespace portcalc::calc {

PressOutcome PressCalculate(HeadlessView view, WindowState state, DecimalSeparator separator)
{
    PressOutcome outcome{{}, std::move(view), std::nullopt};
    // The window shows each report in a box as it comes; here they are kept.
    const ScopedHook<MathErrorDisplay> reports(
        &SetMathErrorDisplay, [&outcome](const std::string& text) { outcome.reports.push_back(text); });
    try {
        RunCalculation(outcome.view, state, separator);
    } catch (const Exception& e) {
        outcome.error = e;
    }
    return outcome;
}

}  // namespace portcalc::calc
