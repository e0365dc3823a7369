// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "number_text.h"
#include "units.h"
#include "wording.h"

// Who reads what the plan says: in which language, with which decimal
// separator, with lengths in which unit. Every text and drawing of the core
// is written for one reader, so that the three travel together and a length
// is put into words in one place only.

namespace portcalc::plan {

// A length in `unit`, its number alone: `mmDecimals` are the decimals it has
// in millimetres; in inches it has one more, which shows it as finely.
std::string LengthNumber(double mm, int mmDecimals, LengthUnit unit, calc::DecimalSeparator separator);
// The same with its trailing zeros dropped, as a bound reads: "0.5", "1.9685".
std::string TrimmedLengthNumber(double mm, int mmDecimals, LengthUnit unit, calc::DecimalSeparator separator);

struct Reader {
    Translator translate = InEnglish();
    calc::DecimalSeparator separator = U'.';
    LengthUnit unit = LengthUnit::Mm;

    // The phrase in the reader's language.
    std::string Say(const Phrase& phrase) const { return plan::Say(phrase, translate); }
    // A source text of `context` in the reader's language, its marks filled.
    std::string Say(const char* context, const char* source, const std::vector<std::string>& arguments = {}) const
    {
        return FillMarks(translate(context, source), arguments);
    }
    // A figure that is no length, to `decimals`.
    std::string Number(double value, int decimals) const;
    // A length's number in the reader's unit (see LengthNumber).
    std::string Length(double mm, int mmDecimals) const { return LengthNumber(mm, mmDecimals, unit, separator); }
    // A length's number in the reader's unit as the tuner typed it, in full.
    std::string LengthInFull(double mm) const;
    // A change of a length with its sign: "+0.254", "-0.0100".
    std::string SignedLength(double mm, int mmDecimals) const;
    // The same with its unit: "12.50 mm", "0.492 in".
    std::string LengthWithUnit(double mm, int mmDecimals) const { return Length(mm, mmDecimals) + " " + Symbol(); }
    // "mm" or "in".
    std::string Symbol() const { return std::string(UnitSymbol(unit)); }
    // A crank angle or a cone's angle: "97.5°".
    std::string Degrees(double degrees, int decimals) const { return Number(degrees, decimals) + "\u00B0"; }
};

// The command line's and the tests' reader: English, a point, millimetres
// unless said otherwise.
inline Reader EnglishReader(calc::DecimalSeparator separator = U'.', LengthUnit unit = LengthUnit::Mm)
{
    return Reader{InEnglish(), separator, unit};
}

}  // namespace portcalc::plan
