#pragma once

#include "calculate.h"

class TForm1;

// The calculate command's view of the main window's controls.
class FormCalculationView : public portcalc::CalculationView {
public:
    explicit FormCalculationView(TForm1& form) : form_(form) {}

    std::string EntryText(portcalc::EntryField field) const override;
    void ClearSquishEntry() override;
    bool SquishIncluded() const override;
    bool SquishExcluded() const override;
    void ShowResult(const std::string& text) override;
    void ShowWarning(const portcalc::Warning& warning) override;

private:
    TForm1& form_;
};
