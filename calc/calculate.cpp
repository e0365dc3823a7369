// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculate.h"

#include <algorithm>
#include <initializer_list>

#include "fpu_faults.h"
#include "geometry.h"

namespace portcalc::calc {
namespace {

// Inch tables: the reciprocal of 0.3937 as the English window has always used
// it, so its results may differ from the German ones in the last digits.
constexpr long double kInchFactor = 1.0L / static_cast<long double>(0.3937);

using Conversion = double (*)(double, double, double, double);

bool AllFilled(const CalculationView& view, std::initializer_list<EntryField> fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [&](EntryField f) { return !view.EntryText(f).empty(); });
}

double EntryValue(const CalculationView& view, EntryField field, DecimalSeparator separator)
{
    return NarrowToDouble(TextToNumber(view.EntryText(field), separator));
}

double InInchScale(double value)
{
    ClearStatus();
    return NarrowChecked(Pinned(value) * kInchFactor);
}

// One radio-button block: with the squish clearance ("Ja") or without it
// ("Nein"). Without it, the squish entry is emptied before anything else, and
// stays empty whether a result, the warning or an error follows.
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
    double stroke = EntryValue(view, Hub, separator);
    double conrod = EntryValue(view, Pleul, separator);
    double third = EntryValue(view, Steuer, separator);
    double squish = withSquish ? EntryValue(view, Squish, separator) : 0.0;
    if (withSquish && state.direction == Direction::MmToDegrees && state.language == Language::English) {
        stroke = InInchScale(stroke);
        conrod = InInchScale(conrod);
        third = InInchScale(third);
        squish = InInchScale(squish);
    }
    view.ShowResult(NumberToText(convert(stroke, conrod, third, squish), separator));
}

}  // namespace

const Warning& MissingEntryWarning(Language language)
{
    static const Warning german{
        "ACHTUNG",
        "Bitte darauf achten das die nötigen Eingabefelder sowie die Option zum einbeziehen der "
        "Quetschspalte in die Berechnung korrekt gewählt/ausgefüllt sind"};
    static const Warning english{
        "ATTENTION",
        "Please obay that all inputfields and the option for the calculation with squish are "
        "correctly filled out/choosed"};
    return language == Language::German ? german : english;
}

void RunCalculation(CalculationView& view, WindowState state, DecimalSeparator separator)
{
    const Conversion convert = state.direction == Direction::DegreesToMm ? &GradZuKanal : &KanalZuGrad;
    // Both blocks are asked in turn; the radio buttons exclude each other, so
    // one of them runs.
    if (view.SquishIncluded()) {
        RunBlock(view, state, separator, convert, true);
    }
    if (view.SquishExcluded()) {
        RunBlock(view, state, separator, convert, false);
    }
}

}  // namespace portcalc::calc
