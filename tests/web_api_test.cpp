// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser page's seam: what it answers must be what the window and the
// command line show for the same entries and profiles.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <fstream>
#include <set>
#include <string>
#include <nlohmann/json.hpp>
#include <regex>

#include "calculate.h"
#include "drawing.h"
#include "figures_json.h"
#include "plan_columns.h"
#include "port_map.h"
#include "profile.h"
#include "twin.h"
#include "web_api.h"
#include "web_json.h"

namespace {

using Json = nlohmann::json;
using portcalc::cli::ExitStatus;

struct Entries {
    const char* stroke;
    const char* rod;
    const char* third;
    const char* squish;
    bool squishIncluded;
    bool english;
    bool edge;
    const char* separator;
};

// Both directions and languages, squish in and out, a math error report,
// a rejected text, an overflow and missing entries.
const Entries kCases[] = {
    {"54,5", "110", "190", "1,2", true, false, false, ","},
    {"54.5", "110", "190", "1.2", false, false, false, "."},
    {"54,5", "110", "29,4772663696821", "1,2", true, false, true, ","},
    {"54,5", "110", "29,4772663696821", "1,2", true, true, true, ","},
    {"54,5", "110", "12", "", false, true, true, ","},
    {"54,5", "110", "400", "", false, false, true, ","},
    {"54,5", "110", "abc", "", false, false, false, ","},
    {"1E4932", "110", "190", "", false, false, false, ","},
    {"", "110", "190", "1,2", true, true, false, ","},
    {"54,5", "110", "190", "", true, false, false, ","},
};

TEST(WebApi, CalculateAnswersAsTheTwin)
{
    for (const Entries& c : kCases) {
        SCOPED_TRACE(std::string(c.stroke) + " " + c.third);
        const Json request = {{"stroke", c.stroke}, {"rod", c.rod},         {"third", c.third},
                              {"squish", c.squish}, {"squishIncluded", c.squishIncluded},
                              {"english", c.english}, {"edge", c.edge}, {"separator", c.separator}};
        const Json page = Json::parse(portcalc::web::Calculate(request.dump()));

        portcalc::cli::TwinRequest twin{c.stroke, c.rod, c.third, std::nullopt, c.edge, c.english,
                                        static_cast<char32_t>(c.separator[0])};
        if (c.squishIncluded) {
            twin.squish = c.squish;
        }
        const portcalc::cli::TwinOutcome expected = portcalc::cli::CalculateAsTheWindow(twin);

        EXPECT_EQ(page["reports"].get<std::vector<std::string>>(), expected.reports);
        EXPECT_EQ(page["squish"], c.squishIncluded ? c.squish : "");
        switch (expected.status) {
        case ExitStatus::Result:
        case ExitStatus::MathReport:
            EXPECT_EQ(page["result"], expected.result);
            EXPECT_FALSE(page.contains("error") || page.contains("warning"));
            break;
        case ExitStatus::MissingEntry:
            EXPECT_EQ(page["warning"]["text"], expected.message);
            EXPECT_EQ(page["warning"]["caption"],
                      portcalc::calc::MissingEntryWarning(c.english ? portcalc::calc::Language::English
                                                                    : portcalc::calc::Language::German)
                          .caption);
            EXPECT_FALSE(page.contains("result"));
            break;
        default:
            // The page's box sets the typed text apart as the window's does.
            std::string shown = page["error"]["text"];
            for (const std::string isolate : {"\u2068", "\u2069"}) {
                for (auto at = shown.find(isolate); at != std::string::npos; at = shown.find(isolate)) {
                    shown.erase(at, isolate.size());
                }
            }
            EXPECT_EQ(shown, expected.message);
            EXPECT_FALSE(page.contains("result"));
        }
    }
}

TEST(WebApi, WindowTextsFollowLanguageAndDirection)
{
    const Json germanDegrees = Json::parse(portcalc::web::WindowTexts(false, false, ","));
    const Json englishEdge = Json::parse(portcalc::web::WindowTexts(true, true, "."));
    EXPECT_EQ(germanDegrees["calculate"], "Berechnen");
    EXPECT_EQ(englishEdge["calculate"], "Calculate");
    EXPECT_EQ(germanDegrees["helpGerman"]["caption"], "HILFE");
    EXPECT_EQ(englishEdge["helpEnglish"]["caption"], "HELP");
    // The help names the separator in force.
    EXPECT_NE(germanDegrees["helpGerman"]["text"].get<std::string>().find("','"), std::string::npos);
    EXPECT_NE(englishEdge["helpEnglish"]["text"].get<std::string>().find("'.'"), std::string::npos);
    EXPECT_NE(germanDegrees["direction"]["x"]["caption"], englishEdge["direction"]["x"]["caption"]);
}

const char* const kProfile = R"({"format": "portcalc-plan", "version": 1, "name": "Test",
  "engine": {"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000},
  "ports": [{"name": "Exhaust", "kind": "exhaust", "timing_deg": 194, "width_mm": 38, "corner_radius_mm": 6},
            {"name": "Transfer", "kind": "transfer", "timing_deg": 130, "width_mm": 14, "count": 2}]})";

TEST(WebApi, PlanAnswersWithTheCoresFiguresAndCells)
{
    ASSERT_TRUE(Json::parse(portcalc::web::OpenPlan(kProfile, "en"))["ok"]);
    const Json page = Json::parse(portcalc::web::PlanState(",", "en"));
    const portcalc::plan::Plan plan = portcalc::plan::ParseProfile(kProfile, "test");
    const auto figures = portcalc::plan::EvaluatePlan(plan);
    EXPECT_EQ(page["figures"], Json::parse(portcalc::plan::FiguresJson(plan, figures).dump()));
    const auto& columns = portcalc::plan::PlanColumns();
    ASSERT_EQ(page["cells"].size(), 2u);
    for (std::size_t r = 0; r < 2; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            EXPECT_EQ(page["cells"][r][c], portcalc::plan::CellText(columns[c], plan.ports[r], figures.ports[r], portcalc::plan::Reader{portcalc::plan::InEnglish(), U','}));
        }
    }
    EXPECT_EQ(portcalc::web::PlanProfileText(), portcalc::plan::ProfileText(plan));
    EXPECT_EQ(page["undo"], nullptr);
    EXPECT_FALSE(page["modified"]);
}

// The lines under the table are the window's: with a gasket change, each
// port's timing with it, found here by bisection on the crank triangle.
TEST(WebApi, TotalsSayEachPortsTimingWithTheGasketAsTheWindowDoes)
{
    std::string profile = kProfile;
    profile.insert(profile.rfind('}'), R"(, "gasket_change_mm": 0.5)");
    ASSERT_TRUE(Json::parse(portcalc::web::OpenPlan(profile, "en"))["ok"]);
    const Json state = Json::parse(portcalc::web::PlanState(".", "en"));
    const double r = 54.5 / 2, rod = 110;
    const auto drop = [&](double deg) {
        const double t = deg * std::numbers::pi / 180;
        return r + rod - r * std::cos(t) - std::sqrt(rod * rod - r * r * std::sin(t) * std::sin(t));
    };
    // The exhaust opens at 83° after TDC; 0.5 mm more cylinder, it opens later.
    const double wanted = drop(83) - 0.5;
    double low = 0, high = 180;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (drop(mid) < wanted ? low : high) = mid;
    }
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.2f° with the gasket", 360 - 2 * low);
    const std::string exhaust = portcalc::plan::IsolatedName("Exhaust") + ": " + expected;
    bool found = false;
    for (const Json& block : state["panes"]["totals"]["blocks"]) {
        found = found || block["text"] == exhaust;
    }
    EXPECT_TRUE(found) << exhaust << " not in " << state["panes"]["totals"].dump();
}

TEST(WebApi, PlanEditsAreTheSessionsSteps)
{
    // The page hands over the German of the window's translation file.
    portcalc::web::UseGermanTexts(Json({{std::string("PlanWindow") + '\0' + "Edit %1", "%1 ändern"},
                                        {std::string("PlanColumns") + '\0' + "Width %1", "Breite %1"}})
                                      .dump());
    ASSERT_TRUE(Json::parse(portcalc::web::OpenPlan(kProfile, "en"))["ok"]);
    const Json widened = Json::parse(portcalc::web::EditPlan(
        R"({"field": "width_mm", "port": true, "row": 1, "text": "15,5", "separator": ",", "language": "de"})"));
    ASSERT_TRUE(widened["ok"]);
    EXPECT_EQ(widened["rows"]["changedRows"], Json::array({1}));
    Json state = Json::parse(portcalc::web::PlanState(",", "de"));
    EXPECT_EQ(state["profile"]["ports"][1]["width_mm"], 15.5);
    EXPECT_EQ(state["undo"], "Breite mm ändern");
    EXPECT_TRUE(state["modified"]);
    // A port added below the current row is named in the page's language.
    const Json added = Json::parse(portcalc::web::ChangePorts(R"({"op": "add", "row": 0, "language": "en"})"));
    ASSERT_TRUE(added["ok"]);
    EXPECT_EQ(added["rows"]["kind"], "insert");
    EXPECT_EQ(added["rows"]["row"], 1);
    state = Json::parse(portcalc::web::PlanState(".", "en"));
    EXPECT_EQ(state["profile"]["ports"][1]["name"], "Port 3");
    // Undone twice: the profile as it was opened, and saved there.
    EXPECT_EQ(Json::parse(portcalc::web::UndoPlan(false))["rows"]["kind"], "remove");
    EXPECT_TRUE(Json::parse(portcalc::web::UndoPlan(false))["changed"]);
    EXPECT_FALSE(Json::parse(portcalc::web::UndoPlan(false))["changed"]);
    state = Json::parse(portcalc::web::PlanState(".", "en"));
    EXPECT_FALSE(state["modified"]);
    EXPECT_EQ(portcalc::web::PlanProfileText(),
              portcalc::plan::ProfileText(portcalc::plan::ParseProfile(kProfile, "test")));
    EXPECT_EQ(state["redo"], "Edit Width mm");
}

// The page's baseline and notes are the session's steps, and the state says
// the comparison as the window does: engine first, totals, bench work.
TEST(WebApi, BaselineCompareAndNotesAreSteps)
{
    const std::string example = [] {
        std::ifstream in(PORTCALC_EXAMPLE);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    ASSERT_TRUE(Json::parse(portcalc::web::OpenPlan(example, "en"))["ok"]);
    EXPECT_TRUE(Json::parse(portcalc::web::SetPlanBaseline(R"({"op": "current", "language": "en"})"))["ok"]);
    ASSERT_TRUE(Json::parse(portcalc::web::EditPlan(
        R"({"field": "timing_deg", "port": true, "row": 0, "text": "196", "separator": ".", "language": "en"})"))["ok"]);
    Json state = Json::parse(portcalc::web::PlanState(".", "en"));
    EXPECT_EQ(state["baseline"], "RS125 race");
    const std::string said = state["panes"]["comparison"].dump();
    // mpmath: x(82°) − x(83°) = −0.487255 mm; blowdown 32° → 33°.
    EXPECT_NE(said.find("Blowdown 32.0° → 33.0° (+1.0°)"), std::string::npos) << said;
    EXPECT_NE(said.find("raise the top edge by 0.487 mm (remove metal)"), std::string::npos) << said;

    // Another profile as the baseline: at another speed, said first.
    std::string slower = example;
    slower.replace(slower.find("\"rpm\": 12000"), 12, "\"rpm\": 11500");
    const Json compared = Json::parse(portcalc::web::SetPlanBaseline(
        Json({{"op", "file"}, {"profile", slower}, {"name", "slower.portplan.json"}, {"language", "en"}}).dump()));
    ASSERT_TRUE(compared["ok"]) << compared.dump();
    state = Json::parse(portcalc::web::PlanState(".", "en"));
    EXPECT_EQ(state["panes"]["comparison"]["blocks"][0]["text"], "Engine speed 11500 → 12000 rpm");
    EXPECT_EQ(state["undo"], "Compare with slower.portplan.json");
    const Json refused = Json::parse(portcalc::web::SetPlanBaseline(
        R"({"op": "file", "profile": "{not json", "name": "bad.json", "language": "en"})"));
    EXPECT_FALSE(refused["ok"]);
    EXPECT_NE(refused["said"].get<std::string>().find("bad.json"), std::string::npos) << refused.dump();

    EXPECT_TRUE(Json::parse(portcalc::web::SetPlanNotes(R"({"text": "Chamfer 0.5\nport edges", "language": "en"})"))["ok"]);
    state = Json::parse(portcalc::web::PlanState(".", "en"));
    EXPECT_EQ(state["profile"]["notes"], "Chamfer 0.5\nport edges");
    EXPECT_EQ(state["undo"], "Edit notes");
    EXPECT_TRUE(Json::parse(portcalc::web::SetPlanBaseline(R"({"op": "clear", "language": "en"})"))["ok"]);
    state = Json::parse(portcalc::web::PlanState(".", "en"));
    EXPECT_TRUE(state["baseline"].is_null());
    EXPECT_TRUE(state["panes"]["comparison"]["blocks"].empty());
    portcalc::web::UndoPlan(false);
    EXPECT_EQ(Json::parse(portcalc::web::PlanState(".", "en"))["baseline"], "RS125 race");
}

// F9 on the page: the core's preview of the selected port at its wanted
// timing, in shop words, then applied as one step that clears the wish.
TEST(WebApi, TheChangeIsPreviewedAndAppliedAsOneStep)
{
    ASSERT_TRUE(Json::parse(portcalc::web::OpenPlan(kProfile, "en"))["ok"]);
    EXPECT_TRUE(Json::parse(portcalc::web::PlanPreview(R"({"row": 0, "separator": ".", "language": "en"})")).is_null());
    ASSERT_TRUE(Json::parse(portcalc::web::EditPlan(
        R"({"field": "wanted_timing_deg", "port": true, "row": 0, "text": "196", "separator": ".", "language": "en"})"))["ok"]);
    const Json preview = Json::parse(portcalc::web::PlanPreview(R"({"row": 0, "separator": ".", "language": "en"})"));
    ASSERT_TRUE(preview.is_object()) << preview.dump();
    EXPECT_EQ(preview["step"], "File Exhaust to its wanted timing");
    // mpmath: x(82°) − x(83°) = −0.487255 mm.
    EXPECT_EQ(preview["pane"]["blocks"][0]["text"], "Exhaust to 196.00°: raise the top edge by 0.487 mm (remove metal)");
    EXPECT_NE(preview["pane"].dump().find("Blowdown"), std::string::npos) << preview.dump();
    // Another row has no wish: nothing to preview there.
    EXPECT_TRUE(Json::parse(portcalc::web::PlanPreview(R"({"row": 1, "separator": ".", "language": "en"})")).is_null());

    const Json applied = Json::parse(portcalc::web::ApplyPlanPreview(R"({"row": 0, "separator": ".", "language": "en"})"));
    ASSERT_TRUE(applied["ok"]);
    const Json state = Json::parse(portcalc::web::PlanState(".", "en"));
    EXPECT_EQ(state["profile"]["ports"][0]["timing_deg"], 196);
    EXPECT_FALSE(state["profile"]["ports"][0].contains("wanted_timing_deg"));
    EXPECT_EQ(state["undo"], "File Exhaust to its wanted timing");
    EXPECT_TRUE(Json::parse(portcalc::web::PlanPreview(R"({"row": 0, "separator": ".", "language": "en"})")).is_null());
}

// The page's references: the window's table from the core, in either unit.
TEST(WebApi, TheReferenceTableIsTheWindows)
{
    ASSERT_TRUE(Json::parse(portcalc::web::OpenPlan(kProfile, "en"))["ok"]);
    const Json perMetre = Json::parse(portcalc::web::PlanReference(R"({"unit": "s/m", "separator": ".", "language": "en"})"));
    const Json perCm = Json::parse(portcalc::web::PlanReference(R"({"unit": "s-cm2/cm3", "separator": ".", "language": "en"})"));
    ASSERT_EQ(perMetre["rows"].size(), 3U);
    EXPECT_EQ(perMetre["header"][1], "This plan, s/m");
    EXPECT_EQ(perCm["header"][1], "This plan, s·cm²/cm³");
    EXPECT_EQ(perMetre["rows"][0][0], "Exhaust");
    // 1 s·cm²/cm³ = 100 s/m: the same figure, the point moved two places.
    const double sPerM = std::stod(perMetre["rows"][0][1].get<std::string>());
    const double sCm = std::stod(perCm["rows"][0][1].get<std::string>());
    EXPECT_NEAR(sPerM, sCm * 100, 1e-6);
    const std::string verdict = perMetre["rows"][0][6];
    EXPECT_TRUE(verdict == "below the band" || verdict == "within the band" || verdict == "above the band") << verdict;
    EXPECT_EQ(perMetre["rows"][2][0], "Blowdown");
    EXPECT_FALSE(perMetre["notes"].empty());
}

TEST(WebApi, RefusedPlansSayWhichRuleAndWhere)
{
    ASSERT_TRUE(Json::parse(portcalc::web::OpenPlan(kProfile, "en"))["ok"]);
    std::string zeroWidth = kProfile;
    zeroWidth.replace(zeroWidth.find("\"width_mm\": 14"), 14, "\"width_mm\": 0");
    const Json refused = Json::parse(portcalc::web::OpenPlan(zeroWidth, "en"));
    EXPECT_FALSE(refused["ok"]);
    EXPECT_EQ(refused["problem"]["rule"], "GreaterThanZero");
    EXPECT_EQ(refused["problem"]["port"], 1);
    EXPECT_EQ(refused["problem"]["key"], "width_mm");
    EXPECT_EQ(refused["said"], "Row 2, Width mm: must be greater than 0");

    const Json broken = Json::parse(portcalc::web::OpenPlan("{\"format\": ", "en"));
    EXPECT_FALSE(broken["ok"]);
    EXPECT_FALSE(broken["error"].get<std::string>().empty());
    // The open plan stays.
    EXPECT_EQ(Json::parse(portcalc::web::PlanState(".", "en"))["profile"]["ports"][1]["width_mm"], 14);
    for (const char* bad : {"not json", R"({"field": "nothing"})", R"({"field": "width_mm", "port": true, "row": 9})",
                            R"({"field": "width_mm", "port": true, "row": -1})"}) {
        EXPECT_EQ(Json::parse(portcalc::web::EditPlan(bad))["ok"], false) << bad;
    }
}

TEST(WebApi, FiguresAreWrittenAsTheDesktopWritesThem)
{
    EXPECT_EQ(portcalc::web::FixedText(83.25, 1, ","), "83,2");  // printf's rounding: the tie goes to even
}

// The page reads the seam's answers by the names its types give them
// (web/src/core.ts): every field those types name must be in the answer,
// and every rule the core can name must be one of the page's Rule type.
std::string CoreTs()
{
    std::ifstream in(PORTCALC_CORE_TS);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> FieldsOf(const std::string& source, const std::string& type)
{
    const std::size_t start = source.find("export interface " + type + " {");
    EXPECT_NE(start, std::string::npos) << type;
    const std::size_t end = source.find("\n}", start);
    const std::string body = source.substr(start, end - start);
    std::vector<std::string> fields;
    // Optional fields ("name?:") may be missing.
    static const std::regex field(R"(\n  ([a-zA-Z_]+):)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), field); it != std::sregex_iterator(); ++it) {
        fields.push_back((*it)[1]);
    }
    return fields;
}

// The open plan's map and where its wall lies on the page.
std::pair<portcalc::plan::PortMap, portcalc::plan::MapPage> MapOfOpenPlan()
{
    const Json state = Json::parse(portcalc::web::PlanState(".", "en"));
    const portcalc::plan::Plan plan = portcalc::plan::ParseProfileFields(state["profile"].dump(), "state");
    const portcalc::plan::PortMap map = portcalc::plan::MapOf(plan, portcalc::plan::EvaluatePlan(plan));
    return {map, portcalc::plan::MapPageOf(map)};
}

TEST(WebApi, TheMapIsDraggedThroughTheSeamAsOneStep)
{
    ASSERT_TRUE(Json::parse(portcalc::web::OpenPlan(kProfile, "en"))["ok"]);
    const auto [map, page] = MapOfOpenPlan();
    // The exhaust's window, at 0° in the middle of the wall, 3 mm below its edge.
    const Json hit = Json::parse(portcalc::web::MapHitAt(page.wallLeftMm + map.circumferenceMm / 2,
                                                         page.wallTopMm + map.windows[0].topMm + 3));
    ASSERT_TRUE(hit.is_object()) << hit;
    EXPECT_EQ(hit["port"], 0);
    EXPECT_EQ(hit["mirrored"], false);
    EXPECT_TRUE(Json::parse(portcalc::web::MapHitAt(1, 1)).is_null());

    const std::string before = portcalc::web::PlanMapSvg("", ".", "en");
    const std::string dragging = portcalc::web::PlanMapSvg(R"({"port": 0, "mirrored": false, "across_mm": 5})", ".", "en");
    EXPECT_NE(dragging, before);
    EXPECT_EQ(portcalc::web::PlanMapSvg("not json", ".", "en"), before);  // no drag: the plan's map

    for (const char* bad : {"[]", R"({"port": -1, "across_mm": 5})", R"({"port": 0, "across_mm": "5"})", "{"}) {
        EXPECT_EQ(Json::parse(portcalc::web::DropOnMap(bad))["ok"], false) << bad;
    }
    portcalc::web::UseGermanTexts(
        Json({{std::string("PlanWindow") + '\0' + "Move %1 around the bore", "%1 am Umfang verschieben"}}).dump());
    const Json dropped =
        Json::parse(portcalc::web::DropOnMap(R"({"port": 0, "mirrored": false, "across_mm": 5, "language": "de"})"));
    ASSERT_EQ(dropped["ok"], true) << dropped;
    EXPECT_EQ(dropped["changed"], true);
    EXPECT_EQ(portcalc::web::PlanMapSvg("", ".", "en"), dragging);  // let go where the drag had it
    const Json state = Json::parse(portcalc::web::PlanState(".", "de"));
    EXPECT_EQ(state["undo"], "Exhaust am Umfang verschieben");
}

TEST(WebApi, AnswersHaveTheFieldsThePageReads)
{
    const std::string ts = CoreTs();
    ASSERT_FALSE(ts.empty());
    ASSERT_TRUE(Json::parse(portcalc::web::OpenPlan(kProfile, "en"))["ok"]);
    const Json state = Json::parse(portcalc::web::PlanState(".", "en"));
    const Json problem =
        Json::parse(portcalc::web::EditPlan(R"({"field": "bore_mm", "text": "0", "separator": "."})"))["problem"];
    const Json rows = Json::parse(portcalc::web::EditPlan(R"({"field": "bore_mm", "text": "55", "separator": "."})"))["rows"];
    const auto [map, page] = MapOfOpenPlan();
    const Json window = Json::parse(portcalc::web::MapHitAt(page.wallLeftMm + map.circumferenceMm / 2,
                                                            page.wallTopMm + map.windows[0].topMm + 3));
    const std::pair<const char*, Json> answers[] = {
        {"PlanState", state},         {"Column", state["columns"][0]}, {"PlanField", state["fields"][0]},
        {"Problem", problem},         {"RowChange", rows},             {"Figures", state["figures"]},
        {"PortFigures", state["figures"]["ports"][0]}, {"MapWindow", window}, {"Pane", state["panes"]["totals"]},
    };
    for (const auto& [type, answer] : answers) {
        for (const std::string& field : FieldsOf(ts, type)) {
            EXPECT_TRUE(answer.contains(field)) << type << "." << field;
        }
    }
    // Rules are named by the core's one list: each name its own, and the
    // page takes the name as the core gives it.
    std::set<std::string> names;
    for (const auto& named : portcalc::plan::kRuleNames) {
        EXPECT_FALSE(named.name.empty());
        EXPECT_TRUE(names.insert(std::string(named.name)).second) << named.name;
    }
    EXPECT_NE(ts.find("export type Rule = string;"), std::string::npos);
}

}  // namespace
