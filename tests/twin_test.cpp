#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_process.h"

// End to end: the real portcalc-cli executable, its streams and exit status.

namespace {

struct TwinCase {
    const char* name;
    std::vector<std::string> args;
    const char* lang;  // LANG for the run; LC_ALL and LC_NUMERIC are removed
    const char* out;
    const char* err;
    int exitCode;
};

const std::string kWarningDe =
    "Bitte darauf achten das die nötigen Eingabefelder sowie die Option zum einbeziehen der Quetschspalte in "
    "die Berechnung korrekt gewählt/ausgefüllt sind\n";
const std::string kWarningEn =
    "Please obay that all inputfields and the option for the calculation with squish are correctly filled "
    "out/choosed\n";

const TwinCase kCases[] = {
    {"WorkedExample", {"--decimal", ",", "--stroke", "54,5", "--rod", "110", "--timing", "190", "--squish", "1,2"},
     "", "29,4772663696821\n", "", 0},
    {"GermanRegionalSettings", {"--stroke", "54,5", "--rod", "110", "--timing", "190"}, "de_DE.UTF-8",
     "28,2772663696821\n", "", 0},
    {"NoRegionalSettingsMeansPoint", {"--stroke", "54.5", "--rod", "110", "--timing", "190"}, "",
     "28.2772663696821\n", "", 0},
    {"DecimalOverridesRegional", {"--decimal=.", "--stroke=54.5", "--rod=110", "--timing=129"}, "de_DE.UTF-8",
     "41.7663916488139\n", "", 0},
    {"EdgeEnglishScaled",
     {"--english", "--stroke", "32.4", "--rod", "87.4", "--edge", "31.94", "--squish", "0.92"}, "en_US.UTF-8",
     "52.5677354181677\n", "", 0},
    {"EdgeGerman", {"--stroke", "32,4", "--rod", "87,4", "--edge", "31,94", "--squish", "0,92"}, "de_DE.UTF-8",
     "52,5677354181679\n", "", 0},
    {"NegativeTimingIsAValue", {"--stroke", "54.5", "--rod", "110", "--timing", "-40"}, "", "53.2521683117429\n",
     "", 0},
    {"DomainReport", {"--stroke", "54.5", "--rod", "110", "--edge", "60"}, "", "NAN\n", "acos: DOMAIN error\n", 4},
    {"TwoReports", {"--stroke", "54.5", "--rod", "110", "--timing", "1E19"}, "", "NAN\n",
     "pow: OVERFLOW error\nsqrt: DOMAIN error\n", 4},
    {"ZeroDivide", {"--stroke", "0", "--rod", "110", "--edge", "5"}, "", "", "Gleitkommadivision durch Null.\n", 1},
    {"InvalidOp", {"--stroke", "0", "--rod", "110", "--edge", "0"}, "", "", "Ungültige Gleitkommaoperation.\n", 1},
    {"TooLargeForDouble", {"--stroke", "1E400", "--rod", "110", "--edge", "0"}, "", "", "Gleitkommaüberlauf.\n", 1},
    {"NotANumber", {"--stroke", "54,5", "--rod", "110", "--timing", "190"}, "", "",
     "'54,5' ist kein gültiger Gleitkommawert.\n", 1},
    {"EmptySquishIsMissing", {"--stroke", "54.5", "--rod", "110", "--timing", "190", "--squish", ""}, "", "",
     kWarningDe.c_str(), 3},
    {"EmptyStrokeEnglish", {"--english", "--stroke", "", "--rod", "110", "--timing", "190"}, "", "",
     kWarningEn.c_str(), 3},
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
    EXPECT_EQ(r.exitCode, c.exitCode);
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
    };
    for (const auto& args : bad) {
        const ProcessResult r = RunProcess(PORTCALC_CLI, args);
        EXPECT_EQ(r.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Usage: portcalc-cli"), std::string::npos);
    }
}

TEST(TwinUsage, HelpExplainsTheExitStatuses)
{
    const ProcessResult r = RunProcess(PORTCALC_CLI, {"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* part : {"--stroke", "--edge", "--decimal", "Exit status", "4  a math error"}) {
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    }
}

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
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_EQ(r.out, entry.result + "\n");
            break;
        case HostileEntry::Warning:
            EXPECT_EQ(r.exitCode, 3);
            EXPECT_EQ(r.out, "");
            break;
        case HostileEntry::Rejected:
        case HostileEntry::Overflow:
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, entry.BoxText() + "\n");
            EXPECT_EQ(r.out, "");
            break;
        }
    }
}

}  // namespace
