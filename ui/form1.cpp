#include "form1.h"

#include <map>
#include <string>

#include "calculate.h"
#include "errors.h"
#include "form1_texts.h"
#include "form_calculation_view.h"
#include "form_loader.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

using namespace portcalc::ui;

TForm1* Form1 = nullptr;

namespace {

using Handler = void (TForm1::*)(vcl::TObject*);

// The handlers the window description may bind events to, by name.
const std::map<std::string, Handler>& PublishedHandlers()
{
    static const std::map<std::string, Handler> handlers = {
        {"btnEndeClick", &TForm1::btnEndeClick},
        {"btnNeuClick", &TForm1::btnNeuClick},
        {"btnBerechnenClick", &TForm1::btnBerechnenClick},
        {"N11Click", &TForm1::N11Click},
        {"N21Click", &TForm1::N21Click},
        {"Abbreviations1Click", &TForm1::Abbreviations1Click},
        {"Abbreviations2Click", &TForm1::Abbreviations2Click},
        {"KanalGrad1Click", &TForm1::KanalGrad1Click},
        {"GradKanal1Click", &TForm1::GradKanal1Click},
    };
    return handlers;
}

template <typename T>
T* Component(const vcl::TForm& form, const char* name)
{
    auto* component = dynamic_cast<T*>(form.FindComponent(name));
    if (component == nullptr) {
        throw portcalc::Exception(std::string("Formular: keine Komponente ") + name);
    }
    return component;
}

void SetPlaced(vcl::TLabel* label, const PlacedCaption& text)
{
    label->SetCaption(text.caption);
    label->SetLeft(text.left);
}

}  // namespace

TForm1::TForm1() : vcl::TForm("Form1")
{
    LoadForm(*this, Form1Description(), [this](const std::string& name) -> vcl::TNotifyEvent {
        const auto found = PublishedHandlers().find(name);
        if (found == PublishedHandlers().end()) {
            return {};
        }
        return [this, method = found->second](vcl::TObject* sender) { (this->*method)(sender); };
    });
    lblTop = Component<vcl::TLabel>(*this, "lblTop");
    lblHub = Component<vcl::TLabel>(*this, "lblHub");
    edtHub = Component<vcl::TEdit>(*this, "edtHub");
    lblPleul = Component<vcl::TLabel>(*this, "lblPleul");
    edtPleul = Component<vcl::TEdit>(*this, "edtPleul");
    lblX = Component<vcl::TLabel>(*this, "lblX");
    lblSquish = Component<vcl::TLabel>(*this, "lblSquish");
    edtSteuer = Component<vcl::TEdit>(*this, "edtSteuer");
    edtSquish = Component<vcl::TEdit>(*this, "edtSquish");
    btnBerechnen = Component<vcl::TButton>(*this, "btnBerechnen");
    btnNeu = Component<vcl::TButton>(*this, "btnNeu");
    btnEnde = Component<vcl::TButton>(*this, "btnEnde");
    imgLogo = Component<vcl::TImage>(*this, "imgLogo");
    MainMenu1 = Component<vcl::TMainMenu>(*this, "MainMenu1");
    Sprachwahl = Component<vcl::TMenuItem>(*this, "Sprachwahl");
    N11 = Component<vcl::TMenuItem>(*this, "N11");
    N21 = Component<vcl::TMenuItem>(*this, "N21");
    HelpHilfe1 = Component<vcl::TMenuItem>(*this, "HelpHilfe1");
    Abbreviations1 = Component<vcl::TMenuItem>(*this, "Abbreviations1");
    Abbreviations2 = Component<vcl::TMenuItem>(*this, "Abbreviations2");
    Tool1 = Component<vcl::TMenuItem>(*this, "Tool1");
    GradKanal1 = Component<vcl::TMenuItem>(*this, "GradKanal1");
    KanalGrad1 = Component<vcl::TMenuItem>(*this, "KanalGrad1");
    rd1 = Component<vcl::TRadioButton>(*this, "rd1");
    rd2 = Component<vcl::TRadioButton>(*this, "rd2");
    rg = Component<vcl::TGroupBox>(*this, "rg");
    lblErgebnis = Component<vcl::TLabel>(*this, "lblErgebnis");
    lblY = Component<vcl::TLabel>(*this, "lblY");
}

void TForm1::btnBerechnenClick(vcl::TObject* /*Sender*/)
{
    FormCalculationView view(*this);
    portcalc::RunCalculation(view, {Sprache, Richtung}, vcl::Application->DecimalSeparator());
}

void TForm1::N11Click(vcl::TObject* /*Sender*/) { SwitchLanguage(0); }
void TForm1::N21Click(vcl::TObject* /*Sender*/) { SwitchLanguage(1); }
void TForm1::GradKanal1Click(vcl::TObject* /*Sender*/) { SwitchDirection(0); }
void TForm1::KanalGrad1Click(vcl::TObject* /*Sender*/) { SwitchDirection(1); }

void TForm1::SwitchLanguage(std::int32_t sprache)
{
    Sprache = sprache;
    const LanguageCaptions& language = LanguageTexts(Sprache);
    const LanguageDirectionCaptions& direction = LanguageDirectionTexts(Sprache, Richtung);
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

void TForm1::SwitchDirection(std::int32_t richtung)
{
    Richtung = richtung;
    // The German pass always runs; in English the English pass overwrites it
    // before the window repaints.
    WriteDirectionPass(0);
    if (Sprache == 1) {
        WriteDirectionPass(1);
    }
}

void TForm1::WriteDirectionPass(std::int32_t pass)
{
    const DirectionPassCaptions& texts = DirectionPassTexts(pass, Richtung);
    lblTop->SetCaption(texts.top);
    SetPlaced(lblX, texts.x);
    lblY->SetCaption(texts.y);
    StartOver();
}

void TForm1::StartOver()
{
    lblErgebnis->SetCaption("");
    edtHub->SetText("");
    edtPleul->SetText("");
    edtSquish->SetText("");
    edtSteuer->SetText("");
    rd1->SetChecked(true);
}

void TForm1::btnNeuClick(vcl::TObject* /*Sender*/)
{
    edtHub->SetText("");
    edtPleul->SetText("");
    edtSteuer->SetText("");
    lblErgebnis->SetCaption("");
    edtSquish->SetText("");
    lblSquish->SetVisible(true);
    edtSquish->SetVisible(true);
    rd1->SetChecked(true);
}

void TForm1::btnEndeClick(vcl::TObject* /*Sender*/) { Close(); }

void TForm1::Abbreviations1Click(vcl::TObject* /*Sender*/)
{
    vcl::Application->MessageBox(GermanHelp().text, GermanHelp().caption, vcl::MB_ICONINFORMATION | vcl::MB_OK);
}

void TForm1::Abbreviations2Click(vcl::TObject* /*Sender*/)
{
    vcl::Application->MessageBox(EnglishHelp().text, EnglishHelp().caption, vcl::MB_ICONINFORMATION | vcl::MB_OK);
}
