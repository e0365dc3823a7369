// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "number_text.h"

// The calculate command: from the entry texts, the squish option and the
// window state to a result text or a warning. It runs against a view so the
// window and the command-line twin share every step, including the clearing
// of the squish field and the order of checks and conversions.
//
// Glossary of the German names the window and its tables use:
//   Hub     stroke, in mm
//   Pleul   con-rod length, centre to centre, in mm
//   Steuer  the third entry: the port timing in degrees of crank angle, or,
//           converting the other way, the distance of the port's upper edge
//           below TDC in mm
//   Squish  the squish clearance, in mm ("Quetschspalte")
//   Sprache the window's language; Richtung the direction of the conversion

namespace portcalc::calc {

enum class Language {
    German,   // the window's texts at start
    English,  // also scales the squish calculation of mm to degrees by 1/0.3937
};

enum class Direction {
    DegreesToMm,  // port timing to the height of the port's upper edge
    MmToDegrees,  // that height back to the port timing
};

struct WindowState {
    Language language = Language::German;
    Direction direction = Direction::DegreesToMm;
    bool operator==(const WindowState&) const = default;
};

enum class EntryField { Hub, Pleul, Steuer, Squish };

struct Warning {
    std::string caption;
    std::string text;
};

// The warning shown when a needed entry is empty, in the window's language.
const Warning& MissingEntryWarning(Language language);

class CalculationView {
public:
    virtual ~CalculationView() = default;
    virtual std::string EntryText(EntryField field) const = 0;
    virtual void ClearSquishEntry() = 0;
    virtual bool SquishIncluded() const = 0;  // "Ja" checked
    virtual bool SquishExcluded() const = 0;  // "Nein" checked
    virtual void ShowResult(const std::string& text) = 0;
    virtual void ShowWarning(const Warning& warning) = 0;
};

// Errors (rejected texts, floating-point faults) leave as error objects; the
// view keeps whatever was done before the failing step.
void RunCalculation(CalculationView& view, WindowState state, DecimalSeparator separator);

}  // namespace portcalc::calc
