#include <gtest/gtest.h>

#include "run_process.h"

namespace {

// Without any display Qt would abort; the program says why in one line.
TEST(WindowProgram, WithoutADisplayExplainsInOneLine)
{
    const ProcessResult r =
        RunProcess(PORTCALC_GUI, {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("portcalc: no display could be opened", 0), 0U) << r.err;
    EXPECT_NE(r.err.find("xvfb-run"), std::string::npos);
    EXPECT_EQ(r.out, "");
}

TEST(WindowProgram, ABrokenDisplayIsExplainedToo)
{
    const ProcessResult r = RunProcess(PORTCALC_GUI, {}, {{"DISPLAY", ":4711"}, {"QT_QPA_PLATFORM", "xcb"}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("portcalc: no display could be opened"), std::string::npos) << r.err;
}

}  // namespace
