// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>

// The math error report: how the math functions hand an argument outside
// their domain to the program, which either accepts it silently or shows it.

namespace portcalc::calc {

enum class MathErrorKind { Domain = 1, Sing = 2, Overflow = 3, Underflow = 4, TLoss = 5, PLoss = 6 };

std::string_view MathErrorKindName(MathErrorKind kind);

struct MathErrorRecord {
    MathErrorKind kind;
    std::string_view name;  // the reporting function
    double arg1;
    double arg2;
    double result;  // proposed by the function; the handler may replace it
};

// Accepts underflow (result 0) and total loss of significance (result kept);
// declines every other kind, which is then shown.
bool DefaultMathErrorHandler(MathErrorRecord& record);

// Shows the text of a declined report and returns once the user has seen it.
using MathErrorDisplay = std::function<void(const std::string& text)>;

// Replaces the display (a box in the window, a line in the twin, a recorder
// in tests) and returns the previous one. Without a display, reports go to
// stderr.
MathErrorDisplay SetMathErrorDisplay(MathErrorDisplay display);

// Runs the report for one error and returns the value the function returns.
double ReportMathError(MathErrorKind kind, std::string_view name, double arg1, double arg2, double proposed);

}  // namespace portcalc::calc
