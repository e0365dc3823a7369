// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 20,000 random user actions on the real window, checking after each that
// the window is in a state the program can be in. The seed is printed; run
// again with PORTCALC_MONKEY_SEED=<seed> to repeat a run exactly.

#include <QEvent>
#include <QMainWindow>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <unistd.h>

#include "errors.h"
#include "expected_captions.h"
#include "form_fixture.h"
#include "hostile_entries.h"

using namespace portcalc;
using namespace portcalc::test;

namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool IsDisplayText(const std::string& text)
{
    if (text.empty() || text == "NAN" || text == "INF" || text == "-INF") {
        return true;
    }
    for (char32_t sep : {U',', U'.'}) {
        try {
            const double value = calc::NarrowToDouble(calc::TextToNumber(text, sep));
            if (calc::NumberToText(value, sep) == text) {
                return true;
            }
        } catch (const calc::Exception&) {
        }
    }
    return false;
}

class Monkey : public FormTest {
protected:
    std::mt19937_64 random;

    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }

    std::string RandomNumberText()
    {
        static const char* const kShapes[] = {"54,5", "110", "190", "1,2", "0", "-40", "360", "26", "1E19",
                                              "0,92", "87,4", "5", "60", "1E400", ",", "1e-300", "31,94"};
        std::string text = kShapes[Pick(std::size(kShapes))];
        if (Pick(3) == 0) {
            text = std::to_string(std::uniform_real_distribution<double>(-500, 500)(random));
            std::replace(text.begin(), text.end(), '.', Pick(2) == 0 ? ',' : '.');
        }
        return text;
    }

    std::string RandomBytesText()
    {
        std::string text;
        const std::size_t length = Pick(12);
        for (std::size_t i = 0; i < length; ++i) {
            text.push_back(static_cast<char>(0x20 + Pick(0x5F)));  // printable ASCII
        }
        return text;
    }
};

TEST_F(Monkey, RandomActionsKeepTheWindowConsistent)
{
    const std::uint64_t seed = EnvNumber("PORTCALC_MONKEY_SEED", 20261215);
    const std::uint64_t actions = EnvNumber("PORTCALC_MONKEY_ACTIONS", 20000);
    std::printf("monkey seed %llu (repeat with PORTCALC_MONKEY_SEED=%llu)\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(seed));
    random.seed(seed);

    const std::vector<HostileEntry> hostile = HostileEntries();
    const std::set<std::string> knownCaptions = {"ACHTUNG", "ATTENTION", "Portcalc", "PORTCALC.EXE", "HILFE", "HELP"};
    vcl::TEdit* const edits[] = {form->edtHub, form->edtPleul, form->edtSteuer, form->edtSquish};
    const char* const menuItems[] = {"N11", "N21", "GradKanal1", "KanalGrad1", "Abbreviations1", "Abbreviations2"};

    calc::WindowState state;
    bool languageWroteLast = false;
    long residentAfterWarmUp = 0;

    for (std::uint64_t step = 0; step < actions; ++step) {
        const std::size_t action = Pick(14);
        std::string did;
        switch (action) {
        case 0:
        case 1: {
            vcl::TEdit* edit = edits[Pick(4)];
            edit->SetText(RandomNumberText());
            did = "type a number into " + edit->Name();
            break;
        }
        case 2: {
            vcl::TEdit* edit = edits[Pick(4)];
            const std::string text = Pick(2) == 0 ? hostile[Pick(hostile.size())].text : RandomBytesText();
            // Real key presses for short printable ASCII, which QTest can map to keys.
            const bool typeable = text.size() < 16 && std::all_of(text.begin(), text.end(), [](char c) {
                                      return c >= 0x20 && c < 0x7F;
                                  });
            if (typeable && Pick(2) == 0) {
                edit->SetText("");
                QTest::keyClicks(edit->Widget(), QString::fromStdString(text));
            } else {
                edit->SetText(text);
            }
            did = "type other text into " + edit->Name();
            break;
        }
        case 3:
        case 4:
            Click("btnBerechnen");
            did = "Berechnen";
            break;
        case 5:
            Click("btnNeu");
            did = "Neu";
            break;
        case 6:
            Click("btnEnde");
            ASSERT_FALSE(form->Window()->isVisible()) << "Ende left the window open";
            form->Show();  // as if started again, keeping the state to go on from
            did = "Ende";
            break;
        case 7:
        case 8: {
            const char* radio = action == 7 ? "rd1" : "rd2";
            ClickRadio(radio);
            did = radio;
            break;
        }
        case 9:
        case 10:
        case 11: {
            const std::size_t item = Pick(std::size(menuItems));
            Click(menuItems[item]);
            if (item < 2) {
                state.language = item == 0 ? calc::Language::German : calc::Language::English;
                languageWroteLast = true;
            } else if (item < 4) {
                state.direction = item == 2 ? calc::Direction::DegreesToMm : calc::Direction::MmToDegrees;
                languageWroteLast = false;
            }
            did = menuItems[item];
            break;
        }
        case 12: {
            separator = separator == U',' ? U'.' : U',';
            AnnounceSettingChange();
            did = "locale change";
            break;
        }
        default:
            QApplication::processEvents();
            did = "idle";
            break;
        }

        SCOPED_TRACE("step " + std::to_string(step) + ": " + did);
        ASSERT_NE(form->rd1->Checked(), form->rd2->Checked()) << "exactly one option must be checked";
        ASSERT_EQ(form->State(), state);
        ASSERT_TRUE(IsDisplayText(form->lblErgebnis->Caption())) << form->lblErgebnis->Caption();
        const StateCaptions expected = ExpectedStateCaptions(state, languageWroteLast);
        ASSERT_EQ((Placed{form->lblTop->Caption(), form->lblTop->Left()}), expected.top);
        ASSERT_EQ((Placed{form->lblX->Caption(), form->lblX->Left()}), expected.x);
        ASSERT_EQ((Placed{form->lblY->Caption(), form->lblY->Left()}), expected.y);
        const LanguageRow& language = ExpectedLanguageCaptions(state.language);
        ASSERT_EQ(form->btnBerechnen->Caption(), language.calculate);
        ASSERT_EQ(form->lblHub->Left(), language.hub.left);
        for (const vcl::MessageBoxRequest& box : recorder.boxes) {
            ASSERT_TRUE(knownCaptions.contains(box.caption)) << box.caption;
        }
        recorder.boxes.clear();

        if (step == actions / 10) {
            residentAfterWarmUp = ResidentKilobytes();
        }
    }

    // Nothing piles up: after warming up, memory stays within a bound. The
    // address sanitizer holds freed memory back in its quarantine (16 MB, set
    // in the test main), so it gets that much more room.
#if defined(__SANITIZE_ADDRESS__)
    const long boundKilobytes = 64 * 1024;
#else
    const long boundKilobytes = 32 * 1024;
#endif
    const long growth = ResidentKilobytes() - residentAfterWarmUp;
    std::printf("resident memory grew by %ld kB after warm-up\n", growth);
    EXPECT_LT(growth, boundKilobytes);
}

}  // namespace
