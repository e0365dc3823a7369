// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculate.h"

namespace portcalc::ui {

class TForm1;

// The calculate command's view of the main window's controls.
class FormCalculationView : public calc::CalculationView {
public:
    explicit FormCalculationView(TForm1& form) : form_(form) {}

    std::string EntryText(calc::EntryField field) const override;
    void ClearSquishEntry() override;
    bool SquishIncluded() const override;
    bool SquishExcluded() const override;
    void ShowResult(const std::string& text) override;
    void ShowWarning(const calc::Warning& warning) override;

private:
    TForm1& form_;
};

}  // namespace portcalc::ui
