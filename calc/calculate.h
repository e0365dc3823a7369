#pragma once

#include <cstdint>
#include <string>

#include "number_text.h"

// The calculate command: from the entry texts, the squish option and the
// window state to a result text or a warning. It runs against a view so the
// window and the command-line twin share every step, including the clearing
// of the squish field and the order of checks and conversions.

namespace portcalc {

enum class EntryField { Hub, Pleul, Steuer, Squish };

struct Warning {
    std::string caption;
    std::string text;
};

// The warning shown when a needed entry is empty, in the window's language
// (0 German, anything else English).
const Warning& MissingEntryWarning(std::int32_t sprache);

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

struct WindowState {
    std::int32_t sprache = 0;   // 0 German, 1 English
    std::int32_t richtung = 0;  // 0 degrees to mm, 1 mm to degrees
};

// Errors (rejected texts, floating-point faults) leave as error objects; the
// view keeps whatever was done before the failing step.
void RunCalculation(CalculationView& view, WindowState state, DecimalSeparator separator);

}  // namespace portcalc
