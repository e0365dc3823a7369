// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <initializer_list>

#include "calculation_view.h"
#include "constants.h"
#include "geometry_steps.h"

// The calculate command over an arithmetic A (see geometry_steps.h).

namespace portcalc::calc::calculate_steps {

using Conversion = double (*)(double, double, double, double);

inline bool AllFilled(const CalculationView& view, std::initializer_list<EntryField> fields)
{
    return std::all_of(fields.begin(), fields.end(), [&](EntryField f) { return !view.EntryText(f).empty(); });
}

template <typename A>
double EntryValue(const CalculationView& view, EntryField field, DecimalSeparator separator)
{
    return NarrowEntered<A>(TextToNumber(view.EntryText(field), separator));
}

template <typename A>
double InInchScale(double value)
{
    using Real = typename A::Real;
    A::ClearStatus();
    return NarrowChecked<A>(A::Pinned(Real(value)) * A::FromExtended(Constants().inchFactor));
}

// One radio-button block: with the squish clearance ("Ja") or without it
// ("Nein"). Without it, the squish entry is emptied before anything else, and
// stays empty whether a result, the warning or an error follows.
template <typename A>
void RunBlock(CalculationView& view, WindowState state, DecimalSeparator separator, Conversion convert,
              bool withSquish)
{
    using enum EntryField;
    if (!withSquish) {
        view.ClearSquishEntry();
    }
    const bool filled = withSquish ? AllFilled(view, {Squish, Hub, Pleul, Steuer}) : AllFilled(view, {Hub, Pleul, Steuer});
    if (!filled) {
        view.ShowWarning(MissingEntryWarning(state.language));
        return;
    }
    // Converted in this order, so the first bad text in it is the one named.
    double stroke = EntryValue<A>(view, Hub, separator);
    double conrod = EntryValue<A>(view, Pleul, separator);
    double third = EntryValue<A>(view, Steuer, separator);
    double squish = withSquish ? EntryValue<A>(view, Squish, separator) : 0.0;
    if (withSquish && state.direction == Direction::MmToDegrees && state.language == Language::English) {
        stroke = InInchScale<A>(stroke);
        conrod = InInchScale<A>(conrod);
        third = InInchScale<A>(third);
        squish = InInchScale<A>(squish);
    }
    view.ShowResult(NumberToText(convert(stroke, conrod, third, squish), separator));
}

template <typename A>
void RunCalculationIn(CalculationView& view, WindowState state, DecimalSeparator separator)
{
    const Conversion convert =
        state.direction == Direction::DegreesToMm ? &GradZuKanalIn<A> : &KanalZuGradIn<A>;
    // Both blocks are asked in turn; the radio buttons exclude each other, so
    // one of them runs.
    if (view.SquishIncluded()) {
        RunBlock<A>(view, state, separator, convert, true);
    }
    if (view.SquishExcluded()) {
        RunBlock<A>(view, state, separator, convert, false);
    }
}

}  // namespace portcalc::calc::calculate_steps
