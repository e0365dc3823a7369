// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculate.h"

#include "calculate_steps.h"
#include "soft_arithmetic.h"

namespace portcalc::calc {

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
    calculate_steps::RunCalculationIn<SoftArithmetic>(view, state, separator);
}

}  // namespace portcalc::calc
