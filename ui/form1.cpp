// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "form1_accessibility.h"
#include "form1_texts.h"
#include "form_calculation_view.h"
#include "form_description.h"
#include "form_loader.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

namespace portcalc::ui {

TForm1* Form1 = nullptr;

namespace {

void SetPlaced(vcl::TLabel* label, const PlacedCaption& text)
{
    label->SetCaption(text.caption);
    label->SetLeft(text.left);
}

void ShowHelp(const HelpBox& help)
{
    vcl::Application->MessageBox(help.text, help.caption, vcl::MB_ICONINFORMATION | vcl::MB_OK);
}

}  // namespace

TForm1::TForm1(SeparatorSource separator)
    : vcl::TForm(Form1Description().name), separator_(std::move(separator))
{
    LoadForm(*this, Form1Description());
    DescribeForAssistiveTools(*this);
}

calc::WindowState TForm1::State() const
{
    // The commands write only 0 and 1; should anything else appear, it reads
    // as the second value, as the warning's language always has.
    return {Sprache == 0 ? calc::Language::German : calc::Language::English,
            Richtung == 0 ? calc::Direction::DegreesToMm : calc::Direction::MmToDegrees};
}

void TForm1::SetState(calc::WindowState state)
{
    Sprache = state.language == calc::Language::German ? 0 : 1;
    Richtung = state.direction == calc::Direction::DegreesToMm ? 0 : 1;
}

void TForm1::btnBerechnenClick(vcl::TObject* /*Sender*/)
{
    FormCalculationView view(*this);
    calc::RunCalculation(view, State(), separator_());
}

void TForm1::N11Click(vcl::TObject* /*Sender*/)
{
    SetState({calc::Language::German, State().direction});
    WriteLanguageCaptions();
}

void TForm1::N21Click(vcl::TObject* /*Sender*/)
{
    SetState({calc::Language::English, State().direction});
    WriteLanguageCaptions();
}

void TForm1::GradKanal1Click(vcl::TObject* /*Sender*/)
{
    SetState({State().language, calc::Direction::DegreesToMm});
    WriteDirectionCaptions();
}

void TForm1::KanalGrad1Click(vcl::TObject* /*Sender*/)
{
    SetState({State().language, calc::Direction::MmToDegrees});
    WriteDirectionCaptions();
}

void TForm1::WriteLanguageCaptions()
{
    const LanguageCaptions& language = LanguageTexts(State().language);
    const LanguageDirectionCaptions& direction = LanguageDirectionTexts(State());
    SetPlaced(lblTop, direction.top);
    SetPlaced(lblHub, language.hub);
    SetPlaced(lblPleul, language.pleul);
    SetPlaced(lblX, direction.x);
    SetPlaced(lblSquish, language.squish);
    SetPlaced(lblY, direction.y);
    rg->SetCaption(language.group);
    rd1->SetCaption(language.yes);
    rd2->SetCaption(language.no);
    btnBerechnen->SetCaption(language.calculate);
    btnNeu->SetCaption(language.clear);
    btnEnde->SetCaption(language.close);
    StartOver();
}

void TForm1::WriteDirectionCaptions()
{
    // The positions of the heading and the result caption belong to the
    // language; a direction command leaves them where they are.
    const DirectionCaptions& texts = DirectionTexts(State());
    lblTop->SetCaption(texts.top);
    SetPlaced(lblX, texts.x);
    lblY->SetCaption(texts.y);
    StartOver();
}

// Entries and result empty, the squish clearance included: where every
// switch and the New command leave the window.
void TForm1::StartOver()
{
    edtHub->SetText("");
    edtPleul->SetText("");
    edtSteuer->SetText("");
    lblErgebnis->SetCaption("");
    edtSquish->SetText("");
    rd1->SetChecked(true);
}

void TForm1::btnNeuClick(vcl::TObject* /*Sender*/) { StartOver(); }

void TForm1::btnEndeClick(vcl::TObject* /*Sender*/) { Close(); }

void TForm1::Abbreviations1Click(vcl::TObject* /*Sender*/) { ShowHelp(GermanHelp(separator_())); }

void TForm1::Abbreviations2Click(vcl::TObject* /*Sender*/) { ShowHelp(EnglishHelp(separator_())); }

}  // namespace portcalc::ui
