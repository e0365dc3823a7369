#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calculate.h"

// A window without widgets: four entry texts, the squish option, and what the
// command showed.
class FakeCalculationView : public portcalc::CalculationView {
public:
    std::array<std::string, 4> entries;  // indexed by EntryField
    bool squishIncluded = true;
    std::string result = "previous";
    std::vector<portcalc::Warning> warnings;

    std::string& Entry(portcalc::EntryField f) { return entries[static_cast<std::size_t>(f)]; }

    std::string EntryText(portcalc::EntryField f) const override { return entries[static_cast<std::size_t>(f)]; }
    void ClearSquishEntry() override { Entry(portcalc::EntryField::Squish).clear(); }
    bool SquishIncluded() const override { return squishIncluded; }
    bool SquishExcluded() const override { return !squishIncluded; }
    void ShowResult(const std::string& text) override { result = text; }
    void ShowWarning(const portcalc::Warning& w) override { warnings.push_back(w); }
};
