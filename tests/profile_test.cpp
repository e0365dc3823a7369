// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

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
    {"NewerVersion", Profile(kEngine, "[" + kPort + "]", R"("format": "portcalc-plan", "version": 2)"),
     ": version: is 2, newer than this portcalc reads (1); update portcalc"},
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
     ": ports[0].kind: must be \"exhaust\" or \"transfer\""},
    {"CountNotWhole", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "count": 1.5}])"),
     ": ports[0].count: must be a whole number from 1 to 1000"},
    {"BottomAboveEdge", Profile(kEngine, kPortsWith + R"("timing_deg": 194, "bottom_mm": 20}])"),
     ": ports[0].bottom_mm: must be below the upper edge"},
    {"DuplicateName", Profile(kEngine, "[" + kPort + ", " + kPort + "]"),
     ": ports[1].name: 'E' is already the name of ports[0]"},
};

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

}  // namespace
