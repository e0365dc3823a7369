// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "errors.h"
#include "form_fixture.h"
#include "vcl/application.h"

using namespace portcalc;
using namespace portcalc::test;

namespace {

TEST(ApplicationTitle, DerivedFromTheExecutableName)
{
    const struct {
        const char* path;
        const char* title;
        const char* exeName;
    } cases[] = {
        {"/usr/bin/PORTCALC.EXE", "Portcalc", "PORTCALC.EXE"},
        {"/opt/myTool.Setup.exe", "mytool", "myTool.Setup.exe"},
        {"/usr/local/bin/portcalc", "portcalc", "portcalc"},
        {"relative/ÜBER.bin", "Über", "ÜBER.bin"},
        {"/x/.hidden", "", ".hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vcl::ApplicationTitleFromPath(c.path), c.title) << c.path;
        EXPECT_EQ(vcl::ExecutableFileName(c.path), c.exeName) << c.path;
    }
}

class BrokenForm : public vcl::TForm {
public:
    BrokenForm() : vcl::TForm("Broken") { throw calc::Exception("Fenster kaputt"); }
};

TEST(StartUp, AFormThatCannotBeCreatedIsShownAndTheLoopDoesNotRun)
{
    MessageBoxRecorder recorder;
    vcl::TApplication application("/usr/bin/portcalc");
    BrokenForm* broken = nullptr;
    application.Guarded([&] { application.CreateForm(broken); });
    application.Run();  // returns at once: there is no main window to show
    EXPECT_EQ(broken, nullptr);
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "Fenster kaputt.");
    EXPECT_EQ(recorder.boxes[0].caption, "portcalc");
}

}  // namespace
