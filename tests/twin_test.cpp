// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "exit_status.h"
#include "run_process.h"

// End to end: the real portcalc-cli executable, its streams and exit status.

using namespace portcalc::test;
using portcalc::cli::Code;
using portcalc::cli::ExitStatus;

namespace {

struct TwinCase {
    const char* name;
    std::vector<std::string> args;
    const char* lang;  // LANG for the run; LC_ALL and LC_NUMERIC are removed
    const char* out;
    const char* err;
    ExitStatus exitStatus;
};

const std::string kWarningDe =
    "Bitte darauf achten das die nötigen Eingabefelder sowie die Option zum einbeziehen der Quetschspalte in "
    "die Berechnung korrekt gewählt/ausgefüllt sind\n";
const std::string kWarningEn =
    "Please obay that all inputfields and the option for the calculation with squish are correctly filled "
    "out/choosed\n";

const TwinCase kCases[] = {
    {"WorkedExample", {"--decimal", ",", "--stroke", "54,5", "--rod", "110", "--timing", "190", "--squish", "1,2"},
     "", "29,4772663696821\n", "", ExitStatus::Result},
    {"GermanRegionalSettings", {"--stroke", "54,5", "--rod", "110", "--timing", "190"}, "de_DE.UTF-8",
     "28,2772663696821\n", "", ExitStatus::Result},
    {"NoRegionalSettingsMeansPoint", {"--stroke", "54.5", "--rod", "110", "--timing", "190"}, "",
     "28.2772663696821\n", "", ExitStatus::Result},
    {"DecimalOverridesRegional", {"--decimal=.", "--stroke=54.5", "--rod=110", "--timing=129"}, "de_DE.UTF-8",
     "41.7663916488139\n", "", ExitStatus::Result},
    {"EdgeEnglishScaled",
     {"--english", "--stroke", "32.4", "--rod", "87.4", "--edge", "31.94", "--squish", "0.92"}, "en_US.UTF-8",
     "52.5677354181677\n", "", ExitStatus::Result},
    {"EdgeGerman", {"--stroke", "32,4", "--rod", "87,4", "--edge", "31,94", "--squish", "0,92"}, "de_DE.UTF-8",
     "52,5677354181679\n", "", ExitStatus::Result},
    {"NegativeTimingIsAValue", {"--stroke", "54.5", "--rod", "110", "--timing", "-40"}, "", "53.2521683117429\n",
     "", ExitStatus::Result},
    {"DomainReport", {"--stroke", "54.5", "--rod", "110", "--edge", "60"}, "", "NAN\n", "acos: DOMAIN error\n", ExitStatus::MathReport},
    {"TwoReports", {"--stroke", "54.5", "--rod", "110", "--timing", "1E19"}, "", "NAN\n",
     "pow: OVERFLOW error\nsqrt: DOMAIN error\n", ExitStatus::MathReport},
    {"ZeroDivide", {"--stroke", "0", "--rod", "110", "--edge", "5"}, "", "", "Gleitkommadivision durch Null.\n", ExitStatus::Error},
    {"InvalidOp", {"--stroke", "0", "--rod", "110", "--edge", "0"}, "", "", "Ungültige Gleitkommaoperation.\n", ExitStatus::Error},
    {"TooLargeForDouble", {"--stroke", "1E400", "--rod", "110", "--edge", "0"}, "", "", "Gleitkommaüberlauf.\n", ExitStatus::Error},
    {"NotANumber", {"--stroke", "54,5", "--rod", "110", "--timing", "190"}, "", "",
     "'54,5' ist kein gültiger Gleitkommawert.\n", ExitStatus::Error},
    {"EmptySquishIsMissing", {"--stroke", "54.5", "--rod", "110", "--timing", "190", "--squish", ""}, "", "",
     kWarningDe.c_str(), ExitStatus::MissingEntry},
    {"EmptySquishWithEquals", {"--stroke=54.5", "--rod=110", "--timing=190", "--squish="}, "", "",
     kWarningDe.c_str(), ExitStatus::MissingEntry},
    {"ValuesThatLookLikeOptions", {"--stroke", "-,", "--rod", "--x", "--timing", "190"}, "", "",
     "'-,' ist kein gültiger Gleitkommawert.\n", ExitStatus::Error},
    {"EmptyStrokeEnglish", {"--english", "--stroke", "", "--rod", "110", "--timing", "190"}, "", "",
     kWarningEn.c_str(), ExitStatus::MissingEntry},
};

void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

class Twin : public ::testing::TestWithParam<TwinCase> {};

TEST_P(Twin, PrintsAndExitsLikeTheWindowWouldShow)
{
    const TwinCase& c = GetParam();
    const ProcessResult r =
        RunProcess(PORTCALC_CLI, c.args, {{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", c.lang}});
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.exitCode, Code(c.exitStatus));
}

INSTANTIATE_TEST_SUITE_P(Runs, Twin, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TwinUsage, BadCommandLinesExitWithTwo)
{
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--stroke", "54.5", "--rod", "110"},
        {"--stroke", "54.5", "--rod", "110", "--timing", "190", "--edge", "20"},
        {"--stroke", "54.5", "--rod", "110", "--timing"},
        {"--stroke", "54.5", "--stroke", "5", "--rod", "110", "--timing", "190"},
        {"--stroke", "54.5", "--rod", "110", "--timing", "190", "--frobnicate"},
        {"--stroke", "54.5", "--rod", "110", "--timing", "190", "--decimal", ",,"},
        {"--stroke", "54.5", "--rod", "110", "--timing", "190", "--decimal", "5"},
        {"--stroke", "54.5", "--rod", "110", "--timing", "190", "--decimal", ""},
        {"--english=1", "--stroke", "54.5", "--rod", "110", "--timing", "190"},
    };
    for (const auto& args : bad) {
        const ProcessResult r = RunProcess(PORTCALC_CLI, args);
        EXPECT_EQ(r.exitCode, Code(ExitStatus::Usage)) << ::testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("portcalc-cli: ", 0), 0U) << r.err;
        EXPECT_NE(r.err.find("--help"), std::string::npos);
    }
}

TEST(TwinUsage, HelpExplainsTheExitStatuses)
{
    const ProcessResult r = RunProcess(PORTCALC_CLI, {"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* part : {"--stroke", "--edge", "--decimal", "Exit status"}) {
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    }
    for (const auto& s : portcalc::cli::kExitStatuses) {
        const std::string line = "\n  " + std::to_string(Code(s.status)) + "  " + s.meaning + "\n";
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
}

TEST(TwinUsage, ASeparatorMustBeACharacterThatCanSeparate)
{
    const struct {
        const char* name;
        std::string separator;
        const char* reason;
    } bad[] = {
        {"Surrogate", "\xED\xA0\x80", "surrogate"},
        {"BeyondUnicode", "\xF4\x90\x80\x80", "beyond the last Unicode character"},
        {"LineFeed", "\n", "control character"},
        {"Escape", "\x1b", "control character"},
        {"NextLineC1", "\xC2\x85", "control character"},
        {"Overlong", "\xC0\xAC", "not valid UTF-8"},
    };
    for (const auto& b : bad) {
        const ProcessResult r =
            RunProcess(PORTCALC_CLI, {"--stroke", "54,5", "--rod", "110", "--timing", "190", "--decimal", b.separator});
        EXPECT_EQ(r.exitCode, Code(ExitStatus::Usage)) << b.name;
        const std::string firstLine = r.err.substr(0, r.err.find('\n'));
        EXPECT_NE(firstLine.find(b.reason), std::string::npos) << b.name << ": " << firstLine;
        EXPECT_EQ(r.out, "");
    }
    // Any other single character is taken, an Arabic decimal separator among them.
    const ProcessResult arabic =
        RunProcess(PORTCALC_CLI, {"--stroke", "54\u066B5", "--rod", "110", "--timing", "190", "--decimal", "\u066B"});
    EXPECT_EQ(arabic.out, "28\u066B2772663696821\n");
}

// A zero is shown without a sign, whichever way it was typed or rounded.
TEST(TwinOutput, NoNegativeZero)
{
    const ProcessResult r = RunProcess(PORTCALC_CLI, {"ignition", "--stroke", "54.5", "--rod", "110", "--mm", "-0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "0.00 ° before TDC = 0.000 mm before TDC\n");
}

TEST(TwinUsage, ArgumentsEchoedInUsageErrorsAreEscaped)
{
    const ProcessResult r = RunProcess(PORTCALC_CLI, {"--\x1b[2J"});
    EXPECT_EQ(r.exitCode, Code(ExitStatus::Usage));
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--\\x1b[2J"), std::string::npos) << r.err;
}

// A result that never arrived is no success: a full disk, a closed stdout, a
// reader that has gone away with SIGPIPE ignored.
TEST(TwinOutput, LostOutputIsAFailureSaidOnStderr)
{
    const std::vector<std::string> args = {"--stroke", "54.5", "--rod", "110", "--timing", "190"};
    const struct {
        const char* name;
        StdoutTo to;
        const char* why;
    } cases[] = {
        {"DevFull", StdoutTo::DevFull, "No space left on device"},
        {"Closed", StdoutTo::Closed, "Bad file descriptor"},
        {"ReaderGone", StdoutTo::ReaderGone, "Broken pipe"},
    };
    for (const auto& c : cases) {
        const ProcessResult r = RunProcess(PORTCALC_CLI, args, {}, {.stdoutTo = c.to, .ignoreSigpipe = true});
        EXPECT_EQ(r.exitCode, Code(ExitStatus::OutputLost)) << c.name;
        EXPECT_EQ(r.err, std::string("portcalc-cli: the output could not be written: ") + c.why + "\n") << c.name;
    }
    // --help is output too.
    const ProcessResult help = RunProcess(PORTCALC_CLI, {"--help"}, {}, {.stdoutTo = StdoutTo::DevFull});
    EXPECT_EQ(help.exitCode, Code(ExitStatus::OutputLost));
    // An output larger than the stream's buffer fails while the command
    // runs, not at the last flush; the reason is said all the same.
    const ProcessResult table = RunProcess(
        PORTCALC_CLI, {"table", "--stroke", "54.5", "--rod", "110", "--from", "0", "--to", "360", "--step", "0.01"}, {},
        {.stdoutTo = StdoutTo::DevFull});
    EXPECT_EQ(table.exitCode, Code(ExitStatus::OutputLost));
    EXPECT_EQ(table.err, "portcalc-cli: the output could not be written: No space left on device\n");
}

#if !defined(__SANITIZE_ADDRESS__)  // the address sanitizer's allocator does not live within such a limit
// Running out of memory is one clear line and its own status, not an abort:
// a 16 MB profile, with 8 MB of data segment allowed (ulimit -d).
TEST(TwinOutput, RunningOutOfMemoryIsOneClearLine)
{
    const std::string file = std::filesystem::temp_directory_path() / ("portcalc-huge-" + std::to_string(::getpid()) + ".json");
    {
        std::ofstream out(file);
        out << "{\"format\": \"portcalc-plan\", \"name\": [0";
        for (int i = 0; i < 8'000'000; ++i) {
            out << ",0";
        }
        out << "]}";
    }
    const ProcessResult r =
        RunProcess(PORTCALC_CLI, {"plan", file}, {}, {.dataSegmentLimit = 8UL * 1024 * 1024});
    std::filesystem::remove(file);
    EXPECT_EQ(r.exitCode, Code(ExitStatus::OutOfMemory)) << r.err.substr(0, 200);
    EXPECT_EQ(r.err, "portcalc-cli: out of memory\n");
    EXPECT_EQ(r.out, "");
}

// batch reads record by record: a 300 MB line within that same limit is
// cut, and refused as a header with a short quote of it.
TEST(TwinOutput, AnEndlessLineIsCutNotHeldInMemory)
{
    const ProcessResult r = RunProcess(
        "/bin/sh", {"-c", "head -c 300000000 /dev/zero | tr '\\0' 5 | \"$0\" batch", PORTCALC_CLI}, {},
        {.dataSegmentLimit = 64UL * 1024 * 1024});
    EXPECT_EQ(r.exitCode, Code(ExitStatus::Error)) << r.err.substr(0, 200);
    EXPECT_EQ(r.err, "portcalc-cli: batch: the first line must be the header 'stroke,rod,timing,squish,english' or "
                     "'stroke,rod,edge,squish,english', not '" + std::string(60, '5') + "…'\n");
}
#endif

}  // namespace

#include "hostile_entries.h"

namespace {

TEST(TwinHostile, AnswersEachEntryLikeTheWindow)
{
    for (const HostileEntry& entry : HostileEntries()) {
        SCOPED_TRACE(entry.name);
        const ProcessResult r = RunProcess(
            PORTCALC_CLI, {"--decimal", ",", "--stroke", entry.text, "--rod", "110", "--timing", "190", "--squish", "1,2"});
        switch (entry.outcome) {
        case HostileEntry::Result:
            EXPECT_EQ(r.exitCode, Code(ExitStatus::Result));
            EXPECT_EQ(r.out, entry.result + "\n");
            break;
        case HostileEntry::Warning:
            EXPECT_EQ(r.exitCode, Code(ExitStatus::MissingEntry));
            EXPECT_EQ(r.out, "");
            break;
        case HostileEntry::Rejected:
        case HostileEntry::Overflow:
            EXPECT_EQ(r.exitCode, Code(ExitStatus::Error));
            // Typed control characters come out escaped: nothing typed steers the terminal.
            EXPECT_EQ(r.err, entry.TerminalText() + "\n");
            EXPECT_EQ(r.out, "");
            break;
        }
    }
}

}  // namespace
