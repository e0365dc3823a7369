// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

#include "calculate.h"

namespace portcalc::test {

// A window without widgets: four entry texts, the squish option, and what the
// command showed.
class FakeCalculationView : public calc::CalculationView {
public:
    std::array<std::string, 4> entries;  // indexed by EntryField
    bool squishIncluded = true;
    std::string result = "previous";
    std::vector<calc::Warning> warnings;

    std::string& Entry(calc::EntryField f) { return entries[static_cast<std::size_t>(f)]; }

    std::string EntryText(calc::EntryField f) const override { return entries[static_cast<std::size_t>(f)]; }
    void ClearSquishEntry() override { Entry(calc::EntryField::Squish).clear(); }
    bool SquishIncluded() const override { return squishIncluded; }
    bool SquishExcluded() const override { return !squishIncluded; }
    void ShowResult(const std::string& text) override { result = text; }
    void ShowWarning(const calc::Warning& w) override { warnings.push_back(w); }
};

// The four window states by name.
inline constexpr calc::WindowState kGermanDegrees{calc::Language::German, calc::Direction::DegreesToMm};
inline constexpr calc::WindowState kGermanMm{calc::Language::German, calc::Direction::MmToDegrees};
inline constexpr calc::WindowState kEnglishDegrees{calc::Language::English, calc::Direction::DegreesToMm};
inline constexpr calc::WindowState kEnglishMm{calc::Language::English, calc::Direction::MmToDegrees};

}  // namespace portcalc::test
