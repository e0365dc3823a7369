// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "number_text.h"

// What a calculation reads and writes: the window's state and entries, and
// the view the window and the command-line twin each give it.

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

}  // namespace portcalc::calc
