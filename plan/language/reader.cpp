// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader.h"

#include "number_format.h"

namespace portcalc::plan {

// Turns millimetre lengths and plain figures into a reader's text, converting to the unit before
// any rounding and giving inches one more decimal, so 12.5 mm at 2 decimals reads 0.492 in inches.
std::string LengthNumber(double mm, int mmDecimals, LengthUnit unit, calc::DecimalSeparator separator)
{
    return Fixed(ToUnit(mm, unit), LengthDecimals(mmDecimals, unit), separator);
}

std::string TrimmedLengthNumber(double mm, int mmDecimals, LengthUnit unit, calc::DecimalSeparator separator)
{
    return TrimmedFixed(ToUnit(mm, unit), LengthDecimals(mmDecimals, unit), separator);
}

// No rounding to a set number of decimals here, so 1 mm read in inches runs to many digits.
std::string Reader::LengthInFull(double mm) const { return calc::NumberToText(ToUnit(mm, unit), separator); }

std::string Reader::SignedLength(double mm, int mmDecimals) const
{
    return SignedFixed(ToUnit(mm, unit), LengthDecimals(mmDecimals, unit), separator);
}

std::string Reader::Number(double value, int decimals) const { return Fixed(value, decimals, separator); }

}  // namespace portcalc::plan
