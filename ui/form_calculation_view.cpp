#include "form_calculation_view.h"

#include "form1.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

std::string FormCalculationView::EntryText(portcalc::EntryField field) const
{
    switch (field) {
    case portcalc::EntryField::Hub: return form_.edtHub->Text();
    case portcalc::EntryField::Pleul: return form_.edtPleul->Text();
    case portcalc::EntryField::Steuer: return form_.edtSteuer->Text();
    case portcalc::EntryField::Squish: return form_.edtSquish->Text();
    }
    return {};
}

void FormCalculationView::ClearSquishEntry() { form_.edtSquish->SetText(""); }
bool FormCalculationView::SquishIncluded() const { return form_.rd1->Checked(); }
bool FormCalculationView::SquishExcluded() const { return form_.rd2->Checked(); }
void FormCalculationView::ShowResult(const std::string& text) { form_.lblErgebnis->SetCaption(text); }

void FormCalculationView::ShowWarning(const portcalc::Warning& warning)
{
    vcl::Application->MessageBox(warning.text, warning.caption, vcl::MB_ICONWARNING | vcl::MB_OK);
}
