// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include "calculate.h"
#include "vcl/controls.h"
#include "vcl/form.h"
#include "vcl/menus.h"

namespace portcalc::ui {

// The main window: the components its description creates, the commands
// bound to them, and the window's language and direction.
class TForm1 : public vcl::TForm {
public:
    // Where the calculate command and the help take the decimal separator
    // in force from; the application keeps it up to date.
    using SeparatorSource = std::function<calc::DecimalSeparator()>;

    explicit TForm1(SeparatorSource separator);

    vcl::TLabel* lblTop = nullptr;
    vcl::TLabel* lblHub = nullptr;
    vcl::TEdit* edtHub = nullptr;
    vcl::TLabel* lblPleul = nullptr;
    vcl::TEdit* edtPleul = nullptr;
    vcl::TLabel* lblX = nullptr;
    vcl::TLabel* lblSquish = nullptr;
    vcl::TEdit* edtSteuer = nullptr;
    vcl::TEdit* edtSquish = nullptr;
    vcl::TButton* btnBerechnen = nullptr;
    vcl::TButton* btnNeu = nullptr;
    vcl::TButton* btnEnde = nullptr;
    vcl::TImage* imgLogo = nullptr;
    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* Sprachwahl = nullptr;
    vcl::TMenuItem* N11 = nullptr;
    vcl::TMenuItem* N21 = nullptr;
    vcl::TMenuItem* HelpHilfe1 = nullptr;
    vcl::TMenuItem* Abbreviations1 = nullptr;
    vcl::TMenuItem* Abbreviations2 = nullptr;
    vcl::TMenuItem* Tool1 = nullptr;
    vcl::TMenuItem* GradKanal1 = nullptr;
    vcl::TMenuItem* KanalGrad1 = nullptr;
    vcl::TRadioButton* rd1 = nullptr;
    vcl::TRadioButton* rd2 = nullptr;
    vcl::TGroupBox* rg = nullptr;
    vcl::TLabel* lblErgebnis = nullptr;
    vcl::TLabel* lblY = nullptr;

    void btnEndeClick(vcl::TObject* Sender);
    void btnNeuClick(vcl::TObject* Sender);
    void btnBerechnenClick(vcl::TObject* Sender);
    void N11Click(vcl::TObject* Sender);
    void N21Click(vcl::TObject* Sender);
    void Abbreviations1Click(vcl::TObject* Sender);
    void Abbreviations2Click(vcl::TObject* Sender);
    void KanalGrad1Click(vcl::TObject* Sender);
    void GradKanal1Click(vcl::TObject* Sender);

    // Sprache and Richtung as the rest of the program speaks of them.
    calc::WindowState State() const;

private:
    void SetState(calc::WindowState state);
    void WriteLanguageCaptions();
    void WriteDirectionCaptions();
    void StartOver();

    // 0 German, 1 English; 0 degrees to mm, 1 mm to degrees.
    std::int32_t Sprache = 0;
    std::int32_t Richtung = 0;
    SeparatorSource separator_;
};

extern TForm1* Form1;

}  // namespace portcalc::ui
