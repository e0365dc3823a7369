// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>

#include "run_process.h"

using namespace portcalc::test;

namespace {

// Qt aborts when it cannot start its window system; the program passes on
// Qt's own diagnostic line and says in one line of its own what failed.
struct StartFailure {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> environment;
    const char* qtSays;  // Qt's diagnostic, passed through
    const char* weSay;   // our line, the last one
};

const StartFailure kFailures[] = {
    {"NoDisplayAtAll", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
     "could not connect to display",
     "portcalc: no display is named (DISPLAY is not set), so none could be opened. Start it in a desktop session, "
     "or without a screen under xvfb-run."},
    {"BrokenDisplay", {}, {{"DISPLAY", ":4711"}, {"QT_QPA_PLATFORM", "xcb"}},
     "could not connect to display :4711",
     "portcalc: the display \":4711\" could not be opened. Start it in a desktop session, or without a screen "
     "under xvfb-run."},
    // The display named on the command line is the one that failed, not DISPLAY's.
    {"DisplayOption", {"-display", ":999"}, {{"DISPLAY", ":4711"}, {"QT_QPA_PLATFORM", "xcb"}},
     "could not connect to display :999",
     "portcalc: the display \":999\" could not be opened. Start it in a desktop session, or without a screen "
     "under xvfb-run."},
    // A platform plugin that does not exist is no missing display.
    {"PlatformVariable", {}, {{"QT_QPA_PLATFORM", "bogus"}}, "Could not find the Qt platform plugin \"bogus\"",
     "portcalc: the Qt platform plugin \"bogus\" could not be found. Available platform plugins are:"},
    {"PlatformOption", {"-platform", "bogus"}, {{"QT_QPA_PLATFORM", "offscreen"}},
     "Could not find the Qt platform plugin \"bogus\"",
     "portcalc: the Qt platform plugin \"bogus\" could not be found. Available platform plugins are:"},
};

void PrintTo(const StartFailure& f, std::ostream* os) { *os << f.name; }

class WindowProgramStart : public ::testing::TestWithParam<StartFailure> {};

// Both window programs start the same way, each saying its own name.
TEST_P(WindowProgramStart, SaysWhatFailed)
{
    const StartFailure& f = GetParam();
    for (const auto& [program, name] : {std::pair{PORTCALC_GUI, "portcalc"}, std::pair{PORTCALC_PLAN, "portcalc-plan"}}) {
        SCOPED_TRACE(name);
        const ProcessResult r = RunProcess(program, f.args, f.environment);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(f.qtSays), std::string::npos) << r.err;
        const auto lastLine = r.err.rfind('\n', r.err.size() - 2) + 1;
        const std::string said = std::string(name) + std::string(f.weSay).substr(std::string("portcalc").size());
        EXPECT_EQ(r.err.substr(lastLine).rfind(said, 0), 0U) << r.err;
        EXPECT_EQ(r.err.find("no display could be opened"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, WindowProgramStart, ::testing::ValuesIn(kFailures),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

namespace {

// Both window programs answer --help and --version without a display, and
// say a misspelt option without opening a window; the window system's own
// options pass to Qt and are no file name.
struct WindowProgram {
    const char* label;
    const char* name;
    const char* path;
    const char* usage;
};

class WindowProgramOptions : public ::testing::TestWithParam<WindowProgram> {};

TEST_P(WindowProgramOptions, HelpVersionAndUsageErrorsWithoutADisplay)
{
    const WindowProgram& program = GetParam();
    const std::vector<std::pair<std::string, std::string>> noDisplay = {
        {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
    const ProcessResult help = RunProcess(program.path, {"--help"}, noDisplay);
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.out.rfind(program.usage, 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    const ProcessResult version = RunProcess(program.path, {"--version"}, noDisplay);
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, std::string(program.name) + " " PORTCALC_VERSION_TEXT "\n");

    const ProcessResult bad = RunProcess(program.path, {"-platform", "offscreen", "--bogus"}, noDisplay);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err.rfind(std::string(program.name) + ": Unknown option 'bogus'.\n", 0), 0u) << bad.err;
    EXPECT_EQ(bad.out, "");
}

INSTANTIATE_TEST_SUITE_P(BothWindows, WindowProgramOptions,
                         ::testing::Values(WindowProgram{"Calculator", "portcalc", PORTCALC_GUI,
                                                         "Usage: portcalc [options]\n"},
                                           WindowProgram{"Plan", "portcalc-plan", PORTCALC_PLAN,
                                                         "Usage: portcalc-plan [options] FILE\n"}),
                         [](const auto& row) { return std::string(row.param.label); });

}  // namespace
