// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "profile.h"

using namespace portcalc::plan;

namespace {

// A good profile, which each bad case changes in one place.
std::string Profile(const std::string& engine, const std::string& ports, const std::string& head = "")
{
    return "{" + (head.empty() ? R"("format": "portcalc-plan", "version": 1, "name": "Test")" : head) +
           R"(, "engine": )" + engine + R"(, "ports": )" + ports + "}";
}

const std::string kEngine = R"({"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000})";
const std::string kPort = R"({"name": "E", "kind": "exhaust", "timing_deg": 194, "width_mm": 38})";

TEST(Profile, ReadsTheFieldsAndTheirDefaults)
{
    const Plan plan = ParseProfile(
        Profile(kEngine, "[" + kPort +
                             R"(, {"name": "A", "kind": "transfer", "edge_mm": 42.77, "width_mm": 14,
                                  "corner_radius_mm": 2, "count": 2, "bottom_mm": 55.0}])"),
        "t.portplan.json");
    EXPECT_EQ(plan.name, "Test");
    EXPECT_EQ(plan.engine.rpm, 12000);
    ASSERT_EQ(plan.ports.size(), 2U);
    EXPECT_EQ(plan.ports[0].cornerRadius, 0);
    EXPECT_EQ(plan.ports[0].count, 1);
    EXPECT_EQ(plan.ports[0].edge.given, UpperEdge::Given::Timing);
    EXPECT_FALSE(plan.ports[0].bottom);
    EXPECT_EQ(plan.ports[1].kind, PortKind::Transfer);
    EXPECT_EQ(plan.ports[1].edge.given, UpperEdge::Given::Height);
    EXPECT_EQ(plan.ports[1].edge.value, 42.77);
    EXPECT_EQ(plan.ports[1].count, 2);
    EXPECT_EQ(*plan.ports[1].bottom, 55.0);
}

struct BadProfile {
    const char* name;
    std::string text;
    std::string message;  // after "t.portplan.json"
};

void PrintTo(const BadProfile& b, std::ostream* os) { *os << b.name; }

const std::string kPortsWith = R"([{"name": "E", "kind": "exhaust", "width_mm": 38, )";

const BadProfile kBad[] = {
    {"Syntax", "{\n  \"format\": \"portcalc-plan\",\n  \"version\" 1\n}", ":3:13: syntax error while parsing object separator - unexpected number literal; expected ':'"},
    {"NotAnObject", "[1]", ": must be an object"},
    {"WrongFormat", Profile(kEngine, "[" + kPort + "]", R"("format": "csv", "version": 1)"),
     ": format: must be \"portcalc-plan\""},
    {"NewerVersion", Profile(kEngine, "[" + kPort + "]", R"("format": "portcalc-plan", "version": 4)"),
     ": version: is 4, newer than this portcalc reads (3); update portcalc"},
    {"MissingField", Profile(R"({"bore_mm": 54, "stroke_mm": 54.5, "deck_mm": 1.2, "rpm": 12000})", "[" + kPort + "]"),
     ": engine.rod_mm: is missing"},
    {"UnknownFieldWithSuggestion", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "widht_mm": 3}])"),
     ": ports[0].widht_mm: unknown field (did you mean 'width_mm'?)"},
    {"UnknownFieldFarFromAny", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "colour": "red"}])"),
     ": ports[0].colour: unknown field"},
    {"WrongType", Profile(kEngine, R"([{"name": "E", "kind": "exhaust", "timing_deg": "194", "width_mm": 38}])"),
     ": ports[0].timing_deg: must be a number"},
    {"ZeroLength", Profile(kEngine, R"([{"name": "E", "kind": "exhaust", "timing_deg": 194, "width_mm": 0}])"),
     ": ports[0].width_mm: must be greater than 0"},
    {"NegativeBore", Profile(R"({"bore_mm": -54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000})",
                             "[" + kPort + "]"),
     ": engine.bore_mm: must be greater than 0"},
    {"CornerRadiusTooLarge", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "corner_radius_mm": 19.5}])"),
     ": ports[0].corner_radius_mm: must be at most half of width_mm"},
    {"WiderThanTheBore",
     Profile(kEngine, R"([{"name": "E", "kind": "exhaust", "width_mm": 200, "timing_deg": 194}])"),
     ": ports[0].width_mm: must be at most the bore, 54 mm"},
    {"TimingOutOfRange", Profile(kEngine, kPortsWith + R"("timing_deg": 360}])"),
     ": ports[0].timing_deg: must be between 0 and 360 degrees"},
    {"EdgeAboveTdc", Profile(kEngine, kPortsWith + R"("edge_mm": 1.0}])"),
     ": ports[0].edge_mm: must be below the crown's TDC position (deck_mm)"},
    {"EdgeBelowBdc", Profile(kEngine, kPortsWith + R"("edge_mm": 55.8}])"),
     ": ports[0].edge_mm: must be above the crown's BDC position (deck_mm + stroke_mm)"},
    {"BothTimingAndEdge", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "edge_mm": 28}])"),
     ": ports[0].timing_deg: give exactly one of timing_deg and edge_mm"},
    {"RodShorterThanCrank",
     Profile(R"({"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 27, "deck_mm": 1.2, "rpm": 12000})", "[" + kPort + "]"),
     ": engine.rod_mm: must be longer than the crank radius (half the stroke)"},
    {"NoPorts", Profile(kEngine, "[]"), ": ports: must hold at least one port"},
    {"BadKind", Profile(kEngine, R"([{"name": "E", "kind": "intake", "timing_deg": 194, "width_mm": 38}])"),
     ": ports[0].kind: must be \"exhaust\", \"transfer\" or \"inlet\""},
    {"CountNotWhole", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "count": 1.5}])"),
     ": ports[0].count: must be a whole number from 1 to 1000"},
    {"BottomAboveEdge", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "bottom_mm": 20}])"),
     ": ports[0].bottom_mm: must be below the upper edge"},
    {"DuplicateName", Profile(kEngine, "[" + kPort + ", " + kPort + "]"),
     ": ports[1].name: 'E' is already the name of ports[0]"},
    // Hostile files: numbers beyond a double, where a plain parse aborts.
    {"NumberTooLarge", "{\n  \"format\": \"portcalc-plan\", \"version\": 1,\n  \"engine\": {\"bore_mm\": 1e400}}",
     ":3:25: engine.bore_mm: the number is too large"},
    {"NegativeNumberTooLarge", Profile(R"({"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": -1e309, "rpm": 1})",
                                       "[" + kPort + "]"),
     ":1:130: engine.deck_mm: the number is too large"},
    {"CountOf400Digits", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "count": )" + std::string(400, '9') + "}])"),
     ":1:237: ports[0].count: the number is too large"},
    {"CountBeyondInt", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "count": 3e9}])"),
     ": ports[0].count: must be a whole number from 1 to 1000"},
    {"CountWrapsToOne", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "count": 18446744073709551617}])"),
     ": ports[0].count: must be a whole number from 1 to 1000"},
    {"VersionHuge", Profile(kEngine, "[" + kPort + "]", R"("format": "portcalc-plan", "version": 18446744073709551615)"),
     ": version: is 18446744073709551615, newer than this portcalc reads (3); update portcalc"},
    {"VersionNegative", Profile(kEngine, "[" + kPort + "]", R"("format": "portcalc-plan", "version": -1)"),
     ": version: must be 1 or more"},
    {"KeyGivenTwice", Profile(R"({"bore_mm": 54, "bore_mm": 56, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1, "rpm": 1})",
                              "[" + kPort + "]"),
     ": engine.bore_mm: given twice"},
    {"SyntaxAtTheFirstByte", "x\n{\n}\n", ":1:1: syntax error while parsing value - invalid literal; last read: 'x'"},
    // Absurd geometry: refused with the bound, never printed as inf or nan.
    {"RodBeyondBelief", Profile(R"({"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 1e16, "deck_mm": 1.2, "rpm": 12000})",
                                "[" + kPort + "]"),
     ": engine.rod_mm: must be at most 1000 × stroke_mm"},
    {"BoreSubnormal", Profile(R"({"bore_mm": 1e-320, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000})",
                              "[" + kPort + "]"),
     ": engine.bore_mm: must be from 1 to 5000 mm"},
    {"RpmSubnormal", Profile(R"({"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 1e-320})",
                             "[" + kPort + "]"),
     ": engine.rpm: must be from 1 to 100000 rpm"},
    {"WidthBeyondBelief", Profile(kEngine, R"([{"name": "E", "kind": "exhaust", "timing_deg": 194, "width_mm": 1e300}])"),
     ": ports[0].width_mm: must be from 1 to 5000 mm"},
    // Sizes: refused early and named, whatever the size of the rest.
    {"NameTooLong", Profile(kEngine, R"([{"name": ")" + std::string(101, 'N') +
                                         R"(", "kind": "exhaust", "timing_deg": 194, "width_mm": 38}])"),
     ": ports[0].name: must be at most 100 characters long"},
    {"LongUnknownKeyIsCut", Profile(kEngine, kPortsWith + R"("timing_deg": 194, ")" + std::string(5000, 'k') + R"(": 1}])"),
     ": ports[0]." + std::string(60, 'k') + "…: unknown field"},
};

// More ports than any cylinder has: refused at the 201st, whatever follows.
TEST(Profile, TooManyPortsAreRefusedAtTheFirstTooMany)
{
    std::string ports = "[";
    for (int i = 0; i < 5000; ++i) {
        ports += (i ? ", " : "") + std::string(R"({"name": "P)") + std::to_string(i) +
                 R"(", "kind": "transfer", "timing_deg": 130, "width_mm": 10})";
    }
    try {
        ParseProfile(Profile(kEngine, ports + "]"), "t.portplan.json");
        ADD_FAILURE() << "accepted";
    } catch (const ProfileError& e) {
        EXPECT_EQ(std::string(e.what()), "t.portplan.json: ports: must hold at most 200 items");
    }
}

// Version 2 keeps a port's wanted timing and the plan's gasket change; a
// version 1 file reads as before, and is written as version 2.
TEST(Profile, VersionTwoKeepsWhatTheTunerSet)
{
    const Plan v1 = ParseProfile(Profile(kEngine, "[" + kPort + "]"), "v1.portplan.json");
    EXPECT_FALSE(v1.gasketChange);
    EXPECT_FALSE(v1.ports[0].wantedTiming);
    Plan plan = v1;
    plan.gasketChange = -0.25;
    plan.ports[0].wantedTiming = 196.5;
    const std::string text = ProfileText(plan);
    EXPECT_NE(text.find("\"version\": 3"), std::string::npos);
    const Plan back = ParseProfile(text, "v2.portplan.json");
    EXPECT_EQ(back.gasketChange, -0.25);
    EXPECT_EQ(back.ports[0].wantedTiming, 196.5);
    const struct {
        std::string text;
        std::string message;
    } bad[] = {
        {Profile(kEngine, kPortsWith + R"("timing_deg": 194, "wanted_timing_deg": 400}])"),
         ": ports[0].wanted_timing_deg: must be between 0 and 360 degrees"},
        {Profile(kEngine, "[" + kPort + "]", R"("format": "portcalc-plan", "version": 2, "gasket_change_mm": 30)"),
         ": gasket_change_mm: 'E' would never close: its upper edge would be above the crown at TDC"},
        {Profile(kEngine, "[" + kPort + "]", R"("format": "portcalc-plan", "version": 2, "gasket_change_mm": -30)"),
         ": gasket_change_mm: 'E' would never open: its upper edge would be below the crown at BDC"},
        {Profile(kEngine, kPortsWith + R"("timing_deg": 194, "place_deg": 181}])"),
         ": ports[0].place_deg: must be from -180 to 180 degrees"},
        {Profile(kEngine, "[" + kPort + "]", R"("format": "portcalc-plan", "version": 2, "notes": 5)"),
         ": notes: must be a text"},
        {Profile(kEngine, "[" + kPort + "]", R"("format": "portcalc-plan", "version": 2, "baseline": {"ports": []})"),
         ": baseline.engine: is missing"},
        {Profile(kEngine, "[" + kPort + "]",
                 R"("format": "portcalc-plan", "version": 2, "baseline": {"engine": )" + kEngine +
                     R"(, "ports": [], "baseline": 1})"),
         ": baseline.baseline: unknown field"},
        {Profile(kEngine, "[" + kPort + "]",
                 R"("format": "portcalc-plan", "version": 2, "baseline": {"engine": )" + kEngine +
                     R"(, "ports": [{"name": "E", "kind": "exhaust", "width_mm": 0, "timing_deg": 190}]})"),
         ": baseline: ports[0].width_mm: must be greater than 0"},
    };
    for (const auto& b : bad) {
        try {
            ParseProfile(b.text, "t.portplan.json");
            ADD_FAILURE() << b.message;
        } catch (const ProfileError& e) {
            EXPECT_EQ(std::string(e.what()), "t.portplan.json" + b.message);
        }
    }
}

TEST(Profile, VersionThreeKeepsTheHeadAndThePipe)
{
    Plan plan = ParseProfile(Profile(kEngine, "[" + kPort + "]"), "v2.portplan.json");
    EXPECT_FALSE(plan.head);
    EXPECT_FALSE(plan.pipe);
    plan.head = HeadSetup{8.5, std::nullopt, 0.5, 0.8};
    plan.pipe = PipeSetup{PipeMethod::GasTemperature, std::nullopt, 6.0, 11.0, 500.0};
    const Plan back = ParseProfile(ProfileText(plan), "v3.portplan.json");
    EXPECT_EQ(back.head, plan.head);
    EXPECT_EQ(back.pipe, plan.pipe);
    // Left out: Jennings, the header from the ports, the default cones.
    const Plan defaults = ParseProfile(Profile(kEngine, "[" + kPort + "]",
                                               R"("format": "portcalc-plan", "version": 3, "pipe": {},
                                                  "head": {"trapped_cr": 8.2})"),
                                       "t.portplan.json");
    EXPECT_EQ(defaults.pipe, PipeSetup{});
    EXPECT_EQ(defaults.head, (HeadSetup{std::nullopt, 8.2, std::nullopt, std::nullopt}));
    const std::string v3 = R"("format": "portcalc-plan", "version": 3, )";
    const struct {
        std::string fields;
        std::string message;
    } bad[] = {
        {R"("head": {"volume_cm3": 0})", ": head.volume_cm3: must be greater than 0.124942 and less than 1000000"},
        {R"("head": {"volume_cm3": 8.5, "trapped_cr": 8})",
         ": head.volume_cm3: give exactly one of volume_cm3 and trapped_cr"},
        {R"("head": {"trapped_cr": 1})", ": head.trapped_cr: must be greater than 1 and less than 1000"},
        {R"("head": {"volume_cm3": 8.5, "squish_area_ratio": 1.2, "squish_clearance_mm": 0.8})",
         ": head.squish_area_ratio: must be greater than 0 and less than 1"},
        {R"("head": {"volume_cm3": 8.5, "squish_area_ratio": 0.5})",
         ": head.squish_area_ratio: give both squish_area_ratio and squish_clearance_mm, or neither"},
        {R"("head": {"volume_cm3": 8.5, "squish_area_ratio": 0.5, "squish_clearance_mm": 60})",
         ": head.squish_clearance_mm: must be greater than 0 and less than the stroke, 54.5 mm"},
        {R"("head": {"volume_cm3": 1, "squish_area_ratio": 0.5, "squish_clearance_mm": 2})",
         ": head.volume_cm3: must be more than the squish band's volume at TDC, 2.29022 cm³"},
        {R"("head": {"volume_cm": 8.5})", ": head.volume_cm: unknown field (did you mean 'volume_cm3'?)"},
        {R"("pipe": {"method": "bell"})", ": pipe.method: must be \"jennings\" or \"gas-temperature\""},
        {R"("pipe": {"baffle_half_angle_deg": 90})", ": pipe.baffle_half_angle_deg: must be greater than 0 and less than 90"},
        {R"("pipe": {"header_diameter_mm": -1})", ": pipe.header_diameter_mm: must be greater than 0"},
        {R"("pipe": {"method": "gas-temperature"})", ": pipe.gas_temperature_c: must be given"},
    };
    for (const auto& b : bad) {
        try {
            ParseProfile(Profile(kEngine, "[" + kPort + "]", v3 + b.fields), "t.portplan.json");
            ADD_FAILURE() << b.message;
        } catch (const ProfileError& e) {
            EXPECT_EQ(std::string(e.what()), "t.portplan.json" + b.message);
        }
    }
}

TEST(Profile, AByteOrderMarkIsNoContent)
{
    const Plan plan = ParseProfile("\xEF\xBB\xBF" + Profile(kEngine, "[" + kPort + "]"), "t.portplan.json");
    EXPECT_EQ(plan.name, "Test");
}

// Each value read back is the value written, to the last bit: a rounded
// save, a lost lower edge or a refused half-round top would show here.
TEST(Profile, SavedFieldsReadBackBitForBit)
{
    Plan plan;
    plan.name = "Bits";
    plan.engine = {54.0123456789, 54.5, 110.25, -0.375, 12345.5};
    plan.ports = {{"E", PortKind::Exhaust, {UpperEdge::Given::Timing, 194.125}, 38, 19, 1, std::nullopt, 190.5, std::nullopt},
                  {"T", PortKind::Transfer, {UpperEdge::Given::Height, 42.768123456789}, 14, 2, 3, 50.0625, std::nullopt,
                   -97.125}};
    plan.notes = "Deburr the bridge.\nLine two, \"quoted\".";
    auto baseline = std::make_shared<Plan>(plan);
    baseline->name = "Before";
    baseline->ports[0].edge.value = 190.0625;
    // A baseline measured on another engine: every engine field its own, so
    // a baseline written with the plan's engine would show.
    baseline->engine = {54.5, 54.25, 109.875, 0.625, 11500.25};
    baseline->ports[1].width = 13.375;
    baseline->notes.clear();
    plan.baseline = baseline;
    const Plan back = ParseProfile(ProfileText(plan), "x");
    ASSERT_TRUE(back.baseline);
    EXPECT_EQ(back.baseline->engine, baseline->engine);
    EXPECT_EQ(back.baseline->ports, baseline->ports);
    EXPECT_EQ(back.notes, plan.notes);
    EXPECT_FALSE(back.ports[0].placeDeg);
    ASSERT_TRUE(back.ports[1].placeDeg);
    EXPECT_EQ(*back.ports[1].placeDeg, -97.125);
    ASSERT_TRUE(back.baseline);
    EXPECT_EQ(back.baseline->name, "Before");
    EXPECT_EQ(back.baseline->ports[0].edge.value, 190.0625);
    EXPECT_EQ(back.baseline->ports[1].placeDeg, -97.125);
    EXPECT_FALSE(back.baseline->baseline);
    EXPECT_EQ(back.engine.bore, 54.0123456789);
    EXPECT_EQ(back.engine.deck, -0.375);
    EXPECT_EQ(back.engine.rpm, 12345.5);
    EXPECT_EQ(back.ports[0].edge.value, 194.125);
    EXPECT_EQ(back.ports[0].cornerRadius, 19);  // R = w/2, a half-round top
    EXPECT_EQ(back.ports[1].edge.given, UpperEdge::Given::Height);
    EXPECT_EQ(back.ports[1].edge.value, 42.768123456789);
    EXPECT_EQ(back.ports[1].count, 3);
    ASSERT_TRUE(back.ports[1].bottom);
    EXPECT_EQ(*back.ports[1].bottom, 50.0625);
}

class BadProfiles : public ::testing::TestWithParam<BadProfile> {};

TEST_P(BadProfiles, OneClearMessage)
{
    const BadProfile& b = GetParam();
    try {
        ParseProfile(b.text, "t.portplan.json");
        ADD_FAILURE() << "accepted";
    } catch (const ProfileError& e) {
        EXPECT_EQ(std::string(e.what()), "t.portplan.json" + b.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadProfiles, ::testing::ValuesIn(kBad),
                         [](const auto& row) { return std::string(row.param.name); });

class ProfileFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("portcalc-profile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;
};

TEST_F(ProfileFiles, SavedProfileReadsBackTheSame)
{
    const std::string path = (folder / "a.portplan.json").string();
    const Plan plan = ParseProfile(Profile(kEngine, "[" + kPort + "]"), "x");
    SaveProfile(plan, path);
    const Plan back = ReadProfile(path);
    EXPECT_EQ(ProfileText(back), ProfileText(plan));
    EXPECT_EQ(back.ports[0].edge.value, 194);
    // Replacing it leaves no temporary file behind.
    SaveProfile(back, path);
    EXPECT_EQ(Files(), std::vector<std::string>{"a.portplan.json"});
}

TEST_F(ProfileFiles, AFailedSaveChangesNothing)
{
    const Plan plan = ParseProfile(Profile(kEngine, "[" + kPort + "]"), "x");
    // The target is a folder: the rename fails after the data was written.
    std::filesystem::create_directories(folder / "taken.portplan.json" / "inside");
    EXPECT_THROW(SaveProfile(plan, (folder / "taken.portplan.json").string()), ProfileError);
    EXPECT_EQ(Files(), std::vector<std::string>{"taken.portplan.json"});
    EXPECT_THROW(SaveProfile(plan, (folder / "missing" / "b.portplan.json").string()), ProfileError);
}

TEST_F(ProfileFiles, UnreadableFileIsNamed)
{
    try {
        ReadProfile((folder / "none.portplan.json").string());
        ADD_FAILURE();
    } catch (const ProfileError& e) {
        EXPECT_NE(std::string(e.what()).find("none.portplan.json: cannot be read: No such file"), std::string::npos)
            << e.what();
    }
}

// What is not a regular file is refused at once: a FIFO would block the
// reader until some writer came, a folder has no text.
TEST_F(ProfileFiles, OnlyRegularFilesAreRead)
{
    const std::string fifo = (folder / "fifo.portplan.json").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, folder.string()}) {
        try {
            ReadProfile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const ProfileError& e) {
            EXPECT_EQ(std::string(e.what()), path + ": is not a regular file");
        }
    }
}

// A save puts a regular file where it writes: a FIFO or a device in its
// place (or at the end of a link) would be replaced by one, and is left
// alone; a file its owner made read-only is replaced only when asked to.
TEST_F(ProfileFiles, SpecialAndReadOnlyFilesAreLeftAsTheyAre)
{
    const Plan plan = ParseProfile(Profile(kEngine, "[" + kPort + "]"), "x");
    const std::string fifo = (folder / "fifo.portplan.json").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = (folder / "link.portplan.json").string();
    std::filesystem::create_symlink(fifo, link);
    for (const std::string& path : {fifo, link}) {
        for (const ReadOnly readOnly : {ReadOnly::Refuse, ReadOnly::Replace}) {
            try {
                SaveProfile(plan, path, readOnly);
                ADD_FAILURE() << path << " was replaced";
            } catch (const ProfileError& e) {
                EXPECT_EQ(std::string(e.what()), path + ": is not a regular file, and is left as it is");
            }
        }
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    const std::filesystem::path kept = folder / "kept.portplan.json";
    std::ofstream(kept) << "old";
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    EXPECT_EQ(CanReplace(kept.string()), Replaceable::ReadOnly);
    EXPECT_THROW(SaveProfile(plan, kept.string()), ReadOnlyFile);
    EXPECT_EQ(ReadRegularFile(kept.string(), 100), "old");
    SaveProfile(plan, kept.string(), ReadOnly::Replace);
    EXPECT_EQ(ReadProfile(kept.string()).ports, plan.ports);
    // Still read-only, as its owner left it.
    EXPECT_EQ(CanReplace(kept.string()), Replaceable::ReadOnly);
    EXPECT_EQ(CanReplace((folder / "new.portplan.json").string()), Replaceable::Yes);
}

// Saving through a link replaces what the link points at; the link stays a link.
TEST_F(ProfileFiles, SavingThroughALinkReplacesItsTarget)
{
    std::filesystem::create_directories(folder / "real");
    const std::filesystem::path real = folder / "real" / "mine.portplan.json";
    const std::filesystem::path link = folder / "link.portplan.json";
    Plan plan = ParseProfile(Profile(kEngine, "[" + kPort + "]"), "x");
    SaveProfile(plan, real.string());
    std::filesystem::create_symlink("real/mine.portplan.json", link);
    plan = ReadProfile(link.string());
    plan.engine.bore = 56;
    SaveProfile(plan, link.string());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadProfile(real.string()).engine.bore, 56);
    EXPECT_EQ(Files(), (std::vector<std::string>{"link.portplan.json", "real"}));
}

// The replaced file's permission bits are kept, its set-id bits are not, and
// its owner stays where we may give files away (as root).
TEST_F(ProfileFiles, ASaveKeepsPermissionsAndOwnerButNoSetIdBits)
{
    const std::string path = (folder / "p.portplan.json").string();
    const Plan plan = ParseProfile(Profile(kEngine, "[" + kPort + "]"), "x");
    SaveProfile(plan, path);
    ASSERT_EQ(::chmod(path.c_str(), 06640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 4321, 4321), 0);
    }
    SaveProfile(plan, path);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640U);
    if (root) {
        EXPECT_EQ(after.st_uid, 4321U);
        EXPECT_EQ(after.st_gid, 4321U);
    }
}

// A save killed halfway leaves its temporary; the next save removes it, but
// not the temporary of a save still running (it holds a lock on it).
TEST_F(ProfileFiles, AbandonedTemporariesGoOnTheNextSave)
{
    const std::string path = (folder / "t.portplan.json").string();
    const std::filesystem::path abandoned = folder / ".t.portplan.json.portcalc-AbC123";
    const std::filesystem::path running = folder / ".t.portplan.json.portcalc-XyZ789";
    std::ofstream(abandoned) << "{\"half";
    std::ofstream(running) << "{\"busy";
    const int held = ::open(running.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    SaveProfile(ParseProfile(Profile(kEngine, "[" + kPort + "]"), "x"), path);
    ::close(held);
    EXPECT_EQ(Files(), (std::vector<std::string>{".t.portplan.json.portcalc-XyZ789", "t.portplan.json"}));
}

}  // namespace
