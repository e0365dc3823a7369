// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math_error.h"

#include <cerrno>
#include <cstdio>
#include <utility>


namespace portcalc::calc {
namespace {

// Decides whether a math error is accepted silently or shown, and yields the value the math
// function returns. ReportMathError offers a record to the default handler first; only a declined
// one sets errno and reaches the display, which is kept in a static shared by the whole process.
MathErrorDisplay& CurrentDisplay()
{
    static MathErrorDisplay display;
    return display;
}

}  // namespace

std::string_view MathErrorKindName(MathErrorKind kind)
{
    switch (kind) {
    case MathErrorKind::Domain: return "DOMAIN";
    case MathErrorKind::Sing: return "SING";
    case MathErrorKind::Overflow: return "OVERFLOW";
    case MathErrorKind::Underflow: return "UNDERFLOW";
    case MathErrorKind::TLoss: return "TLOSS";
    case MathErrorKind::PLoss: return "PLOSS";
    }
    return "UNKNOWN";
}

bool DefaultMathErrorHandler(MathErrorRecord& record)
{
    switch (record.kind) {
    case MathErrorKind::Underflow:
        record.result = 0.0;
        return true;
    // The proposed result stays, so a cosine of 2^60 returns the proposed NaN without a message.
    case MathErrorKind::TLoss:
        return true;
    default:
        return false;
    }
}

MathErrorDisplay SetMathErrorDisplay(MathErrorDisplay display)
{
    // The caller receives the old display and can pass it back later to restore it.
    return std::exchange(CurrentDisplay(), std::move(display));
}

double ReportMathError(MathErrorKind kind, std::string_view name, double arg1, double arg2, double proposed)
{
    MathErrorRecord record{kind, name, arg1, arg2, proposed};
    if (DefaultMathErrorHandler(record)) {
        return record.result;
    }

    std::string text;
    text.append(name).append(": ").append(MathErrorKindName(kind)).append(" error");
    const bool rangeError = kind == MathErrorKind::Sing || kind == MathErrorKind::Overflow ||
                            kind == MathErrorKind::Underflow;
    // Accepted kinds have returned above and leave errno untouched.
    errno = rangeError ? ERANGE : EDOM;

    if (const MathErrorDisplay& display = CurrentDisplay()) {
        display(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    // Still the proposed value: sqrt of -1 shows "sqrt: DOMAIN error", then returns NaN.
    return record.result;
}

}  // namespace portcalc::calc
