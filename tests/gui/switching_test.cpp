// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QMainWindow>
#include <QMenuBar>
#include <ostream>

#include "expected_captions.h"
#include "form_fixture.h"

namespace {

using namespace portcalc;
using namespace portcalc::test;
using calc::Direction;
using calc::Language;
using calc::WindowState;

// Commands are plain values so that the tables below can list sequences of them as data; Issue
// turns each one into a handler call.
enum class Command { Deutsch, English, DegreesToMm, MmToDegrees };

// Calls the handler directly with a null sender, bypassing the menu. That the menu items reach
// these same handlers is checked separately in MenuItemsRunTheCommands.
void Issue(ui::TForm1& form, Command command)
{
    switch (command) {
    case Command::Deutsch: form.N11Click(nullptr); break;
    case Command::English: form.N21Click(nullptr); break;
    case Command::DegreesToMm: form.GradKanal1Click(nullptr); break;
    case Command::MmToDegrees: form.KanalGrad1Click(nullptr); break;
    }
}

// One way of reaching a window state. The same state can appear in two rows, because the expected
// captions depend on the route as well as on the state.
struct StateRow {
    const char* name;
    std::vector<Command> commands;  // from the start
    WindowState state;
    // True when the last command chose a language, false when it chose a direction or when there
    // was none. It has to agree with the end of commands: {MmToDegrees, English} gives true,
    // {English, MmToDegrees} gives false.
    bool languageWroteLast;
};

// Two languages times two directions times two kinds of last command give eight rows, and the
// untouched window is the ninth. EnglishByDirection goes to MmToDegrees and back so that a
// direction command comes last while the direction ends where it began.
const StateRow kStates[] = {
    {"Start", {}, {Language::German, Direction::DegreesToMm}, false},
    {"GermanByLanguage", {Command::Deutsch}, {Language::German, Direction::DegreesToMm}, true},
    {"GermanByLanguageThenDirection", {Command::Deutsch, Command::DegreesToMm},
     {Language::German, Direction::DegreesToMm}, false},
    {"GermanMmByDirection", {Command::MmToDegrees}, {Language::German, Direction::MmToDegrees}, false},
    {"GermanMmByLanguage", {Command::MmToDegrees, Command::English, Command::Deutsch},
     {Language::German, Direction::MmToDegrees}, true},
    {"EnglishByLanguage", {Command::English}, {Language::English, Direction::DegreesToMm}, true},
    {"EnglishByDirection", {Command::English, Command::MmToDegrees, Command::DegreesToMm},
     {Language::English, Direction::DegreesToMm}, false},
    {"EnglishMmByDirection", {Command::English, Command::MmToDegrees}, {Language::English, Direction::MmToDegrees},
     false},
    {"EnglishMmByLanguage", {Command::MmToDegrees, Command::English}, {Language::English, Direction::MmToDegrees},
     true},
};

const char* const kTopEnMm = "Conversion channel opening (in mm a. TDC) in port time (in °)";

class Switching : public FormTest {
protected:
    // Pairs the text with the left edge, so a label with the right caption at the wrong position
    // still fails.
    Placed Of(vcl::TLabel* label) { return {label->Caption(), label->Left()}; }

    // Covers the captions that depend on the language alone. lblTop, lblX and lblY also vary with
    // the direction and the last command, so the tests compare those themselves.
    void ExpectLanguageCaptions(Language language)
    {
        const LanguageRow& l = ExpectedLanguageCaptions(language);
        EXPECT_EQ(Of(form->lblHub), l.hub);
        EXPECT_EQ(Of(form->lblPleul), l.pleul);
        EXPECT_EQ(Of(form->lblSquish), l.squish);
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
        ClickRadio("rd2");
        // Entered after the radio click, so the box holds text when the command under test runs,
        // whatever that click does to it.
        form->edtSquish->SetText("1,2");
        // Without a result on show, the empty-result check in ExpectCleanSlate would pass without
        // proving anything. A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(form->lblErgebnis->Caption(), "");
    }

    // Only meaningful after FillWindow, which puts text in the fields and moves the choice to rd2,
    // so that the values expected here differ from those before the command.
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

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StateRow. Failures then show the row's name instead of its raw bytes.
void PrintTo(const StateRow& c, std::ostream* os) { *os << c.name; }

class StateTable : public Switching, public ::testing::WithParamInterface<StateRow> {};

TEST_P(StateTable, CaptionsAndPositionsOfEachState)
{
    const StateRow& row = GetParam();
    // The window is refilled before each command because the previous one emptied it. The Start
    // row has no commands, so the checks below then see the window as it was created.
    for (Command command : row.commands) {
        FillWindow();
        Issue(*form, command);
        ExpectCleanSlate();
    }
    EXPECT_EQ(form->State(), row.state);
    const StateCaptions expected = ExpectedStateCaptions(row.state, row.languageWroteLast);
    EXPECT_EQ(Of(form->lblTop), expected.top);
    EXPECT_EQ(Of(form->lblX), expected.x);
    EXPECT_EQ(Of(form->lblY), expected.y);
    ExpectLanguageCaptions(row.state.language);
    // What no command touches.
    EXPECT_EQ(form->Caption(), "Velmarit (Version 2.0)   -  by Dravelo");
    EXPECT_EQ(form->Window()->menuBar()->actions().at(1)->text().toStdString(), "Sprache (Language)");
    // Captions fit in front of the entry column in every state.
    for (vcl::TLabel* label : {form->lblHub, form->lblPleul, form->lblX, form->lblSquish, form->lblY}) {
        // 224 is the limit for a label's right edge: one starting at 138 may be at most 86 wide.
        // Name and caption are printed because five labels share this line.
        EXPECT_LE(label->Left() + label->Width(), 224) << label->Name() << ' ' << label->Caption();
    }
}

// The row name becomes part of the test name, so it must be unique and limited to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, StateTable, ::testing::ValuesIn(kStates),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Switching, TheCurrentLanguageOrDirectionAgainStillStartsOver)
{
    // From German and DegreesToMm, only the first English and the first MmToDegrees change
    // anything; the other five repeat what is in force. A handler that returned early when nothing
    // changes would fail here.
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
    EXPECT_EQ(form->State().language, Language::English);
    Click("KanalGrad1");
    EXPECT_EQ(form->State(), (WindowState{Language::English, Direction::MmToDegrees}));
    EXPECT_EQ(form->lblX->Caption(), "Distance of the upper channeledge from TDC");
    Click("N11");
    Click("GradKanal1");
    EXPECT_EQ(form->State(), (WindowState{Language::German, Direction::DegreesToMm}));
}

TEST_F(Switching, NewClearsAndKeepsLanguageAndDirection)
{
    // German is already in force, but this makes a language command the last one, which decides
    // the lblX caption and position expected below. The second half ends with a direction command
    // instead.
    form->N11Click(nullptr);
    FillWindow();
    Click("btnNeu");
    ExpectCleanSlate();
    EXPECT_EQ(Of(form->lblX), (Placed{"  Steuerzeit in °", 138}));

    form->N21Click(nullptr);
    form->KanalGrad1Click(nullptr);
    FillWindow();
    Click("btnNeu");
    ExpectCleanSlate();
    ExpectLanguageCaptions(Language::English);
    EXPECT_EQ(Of(form->lblTop), (Placed{kTopEnMm, 25}));
    EXPECT_TRUE(form->lblSquish->Visible());
    EXPECT_TRUE(form->edtSquish->Visible());
    EXPECT_EQ(form->State(), (WindowState{Language::English, Direction::MmToDegrees}));
}

TEST_F(Switching, EveryStateComputesItsDirection)
{
    // The third input is an angle or a length depending on the direction, hence 190 against 27,2.
    // Results are compared as text, to all 15 digits.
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
        // The runs share one form, so both settings are issued every time rather than inherited
        // from the run before.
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
    // Calculating with nothing entered must raise exactly one box. The ASSERT also keeps the index
    // below within range.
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
    // Guards the literals themselves. QString counts UTF-16 units, so "ü" is one; the std::string
    // holds it as two UTF-8 bytes and would report 141.
    EXPECT_EQ(QString::fromStdString(german).size(), 140);
    EXPECT_EQ(QString::fromStdString(english).size(), 141);

    for (Command language : {Command::Deutsch, Command::English}) {
        Issue(*form, language);
        // The recorder keeps adding boxes, so it is emptied for indexes 0 and 1 to mean this
        // round's two clicks.
        recorder.boxes.clear();
        Click("Abbreviations1");
        Click("Abbreviations2");
        ASSERT_EQ(recorder.boxes.size(), 2U);
        EXPECT_EQ(recorder.boxes[0].text, german);
        EXPECT_EQ(recorder.boxes[0].caption, "HILFE");
        EXPECT_EQ(recorder.boxes[0].flags, kHelpBox);
        EXPECT_EQ(recorder.boxes[1].text, english);
        EXPECT_EQ(recorder.boxes[1].caption, "HELP");
        EXPECT_EQ(recorder.boxes[1].flags, kHelpBox);
    }
}

// The help was written for ',' as the separator. Where another one is in
// force, telling users to type ',' would make every decimal entry fail.
TEST_F(Switching, HelpNamesTheSeparatorInForce)
{
    const struct {
        char32_t separator;
        const char* germanLine;
        const char* englishLine;
    } cases[] = {
        {U',', "Bitte in den Eingabefeldern nur ',' verwenden, kein '.'", "Please just use ',' no '.' in the inputfields"},
        {U'.', "Bitte in den Eingabefeldern nur '.' verwenden, kein ','", "Please just use '.' no ',' in the inputfields"},
        {U'\u066B', "Bitte in den Eingabefeldern nur '\u066B' verwenden, kein '.'",
         "Please just use '\u066B' no '.' in the inputfields"},
    };
    for (const auto& c : cases) {
        // Set before the announcement, so that anything rereading the setting in response finds
        // the new value.
        separator = c.separator;
        AnnounceSettingChange();
        recorder.boxes.clear();
        Click("Abbreviations1");
        Click("Abbreviations2");
        ASSERT_EQ(recorder.boxes.size(), 2U);
        // Cuts out the text between the first and second newline. In the German help with ',' the
        // first is at index 8 and the second at 64, giving 55 characters from index 9.
        const auto secondLine = [](const std::string& text) {
            const auto first = text.find('\n') + 1;
            return text.substr(first, text.find('\n', first) - first);
        };
        EXPECT_EQ(secondLine(recorder.boxes[0].text), c.germanLine);
        EXPECT_EQ(secondLine(recorder.boxes[1].text), c.englishLine);
        // And the advice works: a number typed that way is read.
        Calculate(std::string("54") + (c.separator == U',' ? "," : c.separator == U'.' ? "." : "\u066B") + "5", "110",
                  "190", "0");
        EXPECT_NE(form->lblErgebnis->Caption(), "");
    }
}

TEST_F(Switching, CloseButtonClosesTheWindow)
{
    // Entries and a result are present, so the empty recorder shows that closing raises no message
    // even then.
    FillWindow();
    Click("btnEnde");
    EXPECT_FALSE(form->Window()->isVisible());
    EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace
