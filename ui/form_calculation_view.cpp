// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_calculation_view.h"

#include "form1.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

namespace portcalc::ui {

// Lets the calculation read entries and choices straight from the main window's controls and write
// its result and warnings back. Nothing is cached, so a read gives what the control holds at that
// moment.
std::string FormCalculationView::EntryText(calc::EntryField field) const
{
    switch (field) {
    case calc::EntryField::Hub: return form_.edtHub->Text();
    case calc::EntryField::Pleul: return form_.edtPleul->Text();
    case calc::EntryField::Steuer: return form_.edtSteuer->Text();
    case calc::EntryField::Squish: return form_.edtSquish->Text();
    }
    // Reached only when field holds none of the four values above; such an entry reads as empty.
    return {};
}

void FormCalculationView::ClearSquishEntry() { form_.edtSquish->SetText(""); }
bool FormCalculationView::SquishIncluded() const { return form_.rd1->Checked(); }
bool FormCalculationView::SquishExcluded() const { return form_.rd2->Checked(); }
void FormCalculationView::ShowResult(const std::string& text) { form_.lblErgebnis->SetCaption(text); }

void FormCalculationView::ShowWarning(const calc::Warning& warning)
{
    // Goes through the global Application, so that object must exist before a warning can be
    // shown.
    vcl::Application->MessageBox(warning.text, warning.caption, vcl::MB_ICONWARNING | vcl::MB_OK);
}

}  // namespace portcalc::ui
