#include <QMainWindow>
#include <QMenuBar>
#include <ostream>

#include "form_fixture.h"

namespace {

enum class Command { Deutsch, English, DegreesToMm, MmToDegrees };

void Issue(TForm1& form, Command command)
{
    switch (command) {
    case Command::Deutsch: form.N11Click(nullptr); break;
    case Command::English: form.N21Click(nullptr); break;
    case Command::DegreesToMm: form.GradKanal1Click(nullptr); break;
    case Command::MmToDegrees: form.KanalGrad1Click(nullptr); break;
    }
}

struct Caption {
    std::string text;
    int left;
    bool operator==(const Caption&) const = default;
};

void PrintTo(const Caption& c, std::ostream* os) { *os << '"' << c.text << "\" at " << c.left; }

struct StateRow {
    const char* name;
    std::vector<Command> commands;  // from the start
    std::int32_t sprache, richtung;
    Caption top, x, y;
};

const char* const kTopDeDeg = "Umrechnung Steuerzeit (in °) in Kanalöffnung (in mm n. OT)";
const char* const kTopDeMm = "Umrechnung Kanalöffnung (in mm n. OT) in Steuerzeit (in °)";
const char* const kTopEnMm = "Conversion channel opening (in mm a. TDC) in port time (in °)";

const StateRow kStates[] = {
    {"Start", {}, 0, 0, {kTopDeDeg, 40}, {"Steuerzeit in °", 144}, {"Ergebnis in mm =", 64}},
    {"GermanByLanguage", {Command::Deutsch}, 0, 0, {kTopDeDeg, 40}, {"  Steuerzeit in °", 138},
     {"Ergebnis in mm =", 64}},
    {"GermanByLanguageThenDirection", {Command::Deutsch, Command::DegreesToMm}, 0, 0, {kTopDeDeg, 40},
     {"Steuerzeit in °", 144}, {"Ergebnis in mm =", 64}},
    {"GermanMmByDirection", {Command::MmToDegrees}, 0, 1, {kTopDeMm, 40},
     {"Abstand der Kanaloberkante von OT in mm", 5}, {"Ergebnis in ° =", 64}},
    {"GermanMmByLanguage", {Command::MmToDegrees, Command::English, Command::Deutsch}, 0, 1,
     {kTopDeMm, 40}, {"Abstand der Kanaloberkante von OT in mm", 5}, {"Ergebnis in ° =", 64}},
    {"EnglishByLanguage", {Command::English}, 1, 0,
     {"Conversion port time (in °) to channel opening (in mm a. TDC)", 25}, {"Port time in °", 150},
     {"Result in mm =", 52}},
    {"EnglishByDirection", {Command::English, Command::MmToDegrees, Command::DegreesToMm}, 1, 0,
     {"Conversion time areas (in °) in channel opening (in mm a. TDC)", 25}, {"Port time in °", 150},
     {"Result in mm =", 52}},
    {"EnglishMmByDirection", {Command::English, Command::MmToDegrees}, 1, 1, {kTopEnMm, 25},
     {"Distance of the upper channeledge from TDC", 0}, {"Result in ° =", 52}},
    {"EnglishMmByLanguage", {Command::MmToDegrees, Command::English}, 1, 1, {kTopEnMm, 25},
     {"Distance of the upper channeledge from TDC", 0}, {"Result in ° =", 52}},
};

struct LanguageRow {
    const char* hub;
    int hubLeft;
    const char* pleul;
    int pleulLeft;
    const char* squish;
    int squishLeft;
    const char *group, *yes, *no, *calculate, *clear, *close;
};

const LanguageRow kGermanCaptions{"Hub in mm", 160, "Pleullänge in mm", 128, "Quetschspalte in mm (optional)", 64,
                                  "QS mitberechnen?", "Ja", "Nein", "Berechnen", "Neu", "Ende"};
const LanguageRow kEnglishCaptions{"Stroke in mm", 148, "Conrod in mm", 145, "Squish clearance in mm (optional)", 52,
                                   "Calculate with SQ?", "Yes", "No", "Calculate", "New", "Close"};

class Switching : public FormTest {
protected:
    Caption Of(vcl::TLabel* label) { return {label->Caption(), label->Left()}; }

    void ExpectLanguageCaptions(const LanguageRow& l)
    {
        EXPECT_EQ(Of(form->lblHub), (Caption{l.hub, l.hubLeft}));
        EXPECT_EQ(Of(form->lblPleul), (Caption{l.pleul, l.pleulLeft}));
        EXPECT_EQ(Of(form->lblSquish), (Caption{l.squish, l.squishLeft}));
        EXPECT_EQ(form->rg->Caption(), l.group);
        EXPECT_EQ(form->rd1->Caption(), l.yes);
        EXPECT_EQ(form->rd2->Caption(), l.no);
        EXPECT_EQ(form->btnBerechnen->Caption(), l.calculate);
        EXPECT_EQ(form->btnNeu->Caption(), l.clear);
        EXPECT_EQ(form->btnEnde->Caption(), l.close);
    }

    // Numbers typed, a result shown and "Nein" checked.
    void FillWindow()
    {
        Calculate("54,5", "110", "190", "1,2");
        form->rd2->SetChecked(true);
        form->edtSquish->SetText("1,2");
        ASSERT_NE(form->lblErgebnis->Caption(), "");
    }

    void ExpectCleanSlate()
    {
        EXPECT_EQ(form->edtHub->Text(), "");
        EXPECT_EQ(form->edtPleul->Text(), "");
        EXPECT_EQ(form->edtSteuer->Text(), "");
        EXPECT_EQ(form->edtSquish->Text(), "");
        EXPECT_EQ(form->lblErgebnis->Caption(), "");
        EXPECT_TRUE(form->rd1->Checked());
        EXPECT_FALSE(form->rd2->Checked());
    }
};

void PrintTo(const StateRow& c, std::ostream* os) { *os << c.name; }

class StateTable : public Switching, public ::testing::WithParamInterface<StateRow> {};

TEST_P(StateTable, CaptionsAndPositionsOfEachState)
{
    const StateRow& row = GetParam();
    for (Command command : row.commands) {
        FillWindow();
        Issue(*form, command);
        ExpectCleanSlate();
    }
    EXPECT_EQ(form->CurrentSprache(), row.sprache);
    EXPECT_EQ(form->CurrentRichtung(), row.richtung);
    EXPECT_EQ(Of(form->lblTop), row.top);
    EXPECT_EQ(Of(form->lblX), row.x);
    EXPECT_EQ(Of(form->lblY), row.y);
    ExpectLanguageCaptions(row.sprache == 0 ? kGermanCaptions : kEnglishCaptions);
    // What no command touches.
    EXPECT_EQ(form->Caption(), "Velmarit (Version 2.0)   -  by Dravelo");
    EXPECT_EQ(form->Window()->menuBar()->actions().at(1)->text().toStdString(), "Sprache (Language)");
    // Captions fit in front of the entry column in every state.
    for (vcl::TLabel* label : {form->lblHub, form->lblPleul, form->lblX, form->lblSquish, form->lblY}) {
        EXPECT_LE(label->Left() + label->Width(), 224) << label->Name() << ' ' << label->Caption();
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, StateTable, ::testing::ValuesIn(kStates),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Switching, TheCurrentLanguageOrDirectionAgainStillStartsOver)
{
    for (Command command : {Command::Deutsch, Command::DegreesToMm, Command::English, Command::English,
                            Command::DegreesToMm, Command::MmToDegrees, Command::MmToDegrees}) {
        FillWindow();
        Issue(*form, command);
        ExpectCleanSlate();
    }
}

TEST_F(Switching, MenuItemsRunTheCommands)
{
    Click("N21");
    EXPECT_EQ(form->CurrentSprache(), 1);
    Click("KanalGrad1");
    EXPECT_EQ(form->CurrentRichtung(), 1);
    EXPECT_EQ(form->lblX->Caption(), "Distance of the upper channeledge from TDC");
    Click("N11");
    Click("GradKanal1");
    EXPECT_EQ(form->CurrentSprache(), 0);
    EXPECT_EQ(form->CurrentRichtung(), 0);
}

TEST_F(Switching, NewClearsAndKeepsLanguageAndDirection)
{
    form->N11Click(nullptr);
    FillWindow();
    Click("btnNeu");
    ExpectCleanSlate();
    EXPECT_EQ(Of(form->lblX), (Caption{"  Steuerzeit in °", 138}));

    form->N21Click(nullptr);
    form->KanalGrad1Click(nullptr);
    FillWindow();
    Click("btnNeu");
    ExpectCleanSlate();
    ExpectLanguageCaptions(kEnglishCaptions);
    EXPECT_EQ(Of(form->lblTop), (Caption{kTopEnMm, 25}));
    EXPECT_TRUE(form->lblSquish->Visible());
    EXPECT_TRUE(form->edtSquish->Visible());
    EXPECT_EQ(form->CurrentSprache(), 1);
    EXPECT_EQ(form->CurrentRichtung(), 1);
}

TEST_F(Switching, EveryStateComputesItsDirection)
{
    const struct {
        Command language, direction;
        const char* third;
        const char* result;
    } runs[] = {
        {Command::Deutsch, Command::DegreesToMm, "190", "29,4772663696821"},
        {Command::English, Command::DegreesToMm, "190", "29,4772663696821"},
        {Command::Deutsch, Command::MmToDegrees, "27,2", "199,353079947631"},
        {Command::English, Command::MmToDegrees, "27,2", "199,353079947631"},
    };
    for (const auto& run : runs) {
        Issue(*form, run.language);
        Issue(*form, run.direction);
        Calculate("54,5", "110", run.third, "1,2");
        EXPECT_EQ(form->lblErgebnis->Caption(), run.result);
    }
    // The English squish block scales by 1/0.3937, which shows in the last digits.
    Calculate("32,4", "87,4", "31,94", "0,92");
    EXPECT_EQ(form->lblErgebnis->Caption(), "52,5677354181677");
    form->N11Click(nullptr);
    form->KanalGrad1Click(nullptr);
    Calculate("32,4", "87,4", "31,94", "0,92");
    EXPECT_EQ(form->lblErgebnis->Caption(), "52,5677354181679");
}

TEST_F(Switching, WarningFollowsTheWindowLanguage)
{
    form->N21Click(nullptr);
    Click("btnBerechnen");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].caption, "ATTENTION");
    EXPECT_EQ(recorder.boxes[0].text,
              "Please obay that all inputfields and the option for the calculation with squish are correctly "
              "filled out/choosed");
}

TEST_F(Switching, HelpBoxesDependOnTheItemNotTheLanguage)
{
    const std::string german =
        "Wichtig:\nBitte in den Eingabefeldern nur ',' verwenden, kein '.'\n\nAbkürzungen:\n"
        "OT = [O]berer [T]otpunkt, QS = [Q]uetsch[s]palte, n = [n]ach ";
    const std::string english =
        "Important:\nPlease just use ',' no '.' in the inputfields\n\nAbbreviations:\n"
        "IN = [IN]CH | DC = Top [D]ead [C]entre | SQ = [Sq]uish | a = [a]fter";
    EXPECT_EQ(QString::fromStdString(german).size(), 140);
    EXPECT_EQ(QString::fromStdString(english).size(), 141);

    for (Command language : {Command::Deutsch, Command::English}) {
        Issue(*form, language);
        recorder.boxes.clear();
        Click("Abbreviations1");
        Click("Abbreviations2");
        ASSERT_EQ(recorder.boxes.size(), 2U);
        EXPECT_EQ(recorder.boxes[0].text, german);
        EXPECT_EQ(recorder.boxes[0].caption, "HILFE");
        EXPECT_EQ(recorder.boxes[0].flags, 64U);
        EXPECT_EQ(recorder.boxes[1].text, english);
        EXPECT_EQ(recorder.boxes[1].caption, "HELP");
        EXPECT_EQ(recorder.boxes[1].flags, 64U);
    }
}

TEST_F(Switching, CloseButtonClosesTheWindow)
{
    FillWindow();
    Click("btnEnde");
    EXPECT_FALSE(form->Window()->isVisible());
    EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace
