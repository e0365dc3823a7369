#pragma once

#include <cstdint>

#include "vcl/controls.h"
#include "vcl/form.h"
#include "vcl/menus.h"

// The main window: the components its description creates, the commands
// bound to them, and the window's language and direction.
class TForm1 : public vcl::TForm {
public:
    TForm1();

    vcl::TLabel* lblTop;
    vcl::TLabel* lblHub;
    vcl::TEdit* edtHub;
    vcl::TLabel* lblPleul;
    vcl::TEdit* edtPleul;
    vcl::TLabel* lblX;
    vcl::TLabel* lblSquish;
    vcl::TEdit* edtSteuer;
    vcl::TEdit* edtSquish;
    vcl::TButton* btnBerechnen;
    vcl::TButton* btnNeu;
    vcl::TButton* btnEnde;
    vcl::TImage* imgLogo;
    vcl::TMainMenu* MainMenu1;
    vcl::TMenuItem* Sprachwahl;
    vcl::TMenuItem* N11;
    vcl::TMenuItem* N21;
    vcl::TMenuItem* HelpHilfe1;
    vcl::TMenuItem* Abbreviations1;
    vcl::TMenuItem* Abbreviations2;
    vcl::TMenuItem* Tool1;
    vcl::TMenuItem* GradKanal1;
    vcl::TMenuItem* KanalGrad1;
    vcl::TRadioButton* rd1;
    vcl::TRadioButton* rd2;
    vcl::TGroupBox* rg;
    vcl::TLabel* lblErgebnis;
    vcl::TLabel* lblY;

    void btnEndeClick(vcl::TObject* Sender);
    void btnNeuClick(vcl::TObject* Sender);
    void btnBerechnenClick(vcl::TObject* Sender);
    void N11Click(vcl::TObject* Sender);
    void N21Click(vcl::TObject* Sender);
    void Abbreviations1Click(vcl::TObject* Sender);
    void Abbreviations2Click(vcl::TObject* Sender);
    void KanalGrad1Click(vcl::TObject* Sender);
    void GradKanal1Click(vcl::TObject* Sender);

    std::int32_t CurrentSprache() const { return Sprache; }
    std::int32_t CurrentRichtung() const { return Richtung; }

private:
    void SwitchLanguage(std::int32_t sprache);
    void SwitchDirection(std::int32_t richtung);
    void WriteDirectionPass(std::int32_t pass);
    void StartOver();

    std::int32_t Sprache = 0;
    std::int32_t Richtung = 0;
};

extern TForm1* Form1;
