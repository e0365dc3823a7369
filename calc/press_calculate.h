// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calculate.h"
#include "errors.h"

// The calculator window without widgets: its four entry texts and the squish
// option, and one press of Calculate on them with everything the window
// would show. The command-line twin, the browser page and the tests press it.

namespace portcalc::calc {

class HeadlessView : public CalculationView {
public:
    std::array<std::string, 4> entries;  // indexed by EntryField
    bool squishIncluded = true;
    std::optional<std::string> result;  // what the result label shows; none until the command writes it
    std::vector<Warning> warnings;      // the boxes shown, in order

    std::string& Entry(EntryField f) { return entries[static_cast<std::size_t>(f)]; }

    std::string EntryText(EntryField f) const override { return entries[static_cast<std::size_t>(f)]; }
    void ClearSquishEntry() override { Entry(EntryField::Squish).clear(); }
    bool SquishIncluded() const override { return squishIncluded; }
    bool SquishExcluded() const override { return !squishIncluded; }
    void ShowResult(const std::string& text) override { result = text; }
    void ShowWarning(const Warning& w) override { warnings.push_back(w); }
};

// What one press showed: the math error boxes in order, then the result, the
// missing-entry warning, or the error box of a rejected text or a fault.
struct PressOutcome {
    std::vector<std::string> reports;
    HeadlessView view;  // the entries, the result and the warnings afterwards
    std::optional<Exception> error;
};

PressOutcome PressCalculate(HeadlessView view, WindowState state, DecimalSeparator separator);

}  // namespace portcalc::calc
