// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shop sheet as the core lays it out, before any front end sets it:
// its sections in the order the bench reads them, in the plan's unit and
// the reader's language.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "drawing.h"
#include "profile.h"
#include "session.h"
#include "shop_sheet_report.h"

namespace portcalc::plan {
namespace {

PlanSession SessionWithBaselineAndHead(LengthUnit unit)
{
    Plan plan = ReadProfile(PORTCALC_EXAMPLE);
    Plan stock = plan;
    stock.name = "Stock";
    stock.ports[0].edge.value -= 4;  // the exhaust as it stands, 4° lower
    plan.baseline = PlanSession::AsBaseline(stock);
    plan.notes = "Cut the exhaust first.";
    plan.head = HeadSetup{};
    plan.head->volumeCm3 = 11.5;
    plan.lengthUnit = unit;
    PlanSession session;
    EXPECT_EQ(session.Replace(plan), std::nullopt);
    return session;
}

// What each block is, in order: "title", "heading:Head", "table", "figure", "break".
std::vector<std::string> Outline(const Report& report)
{
    std::vector<std::string> outline;
    for (const ReportBlock& block : report.blocks) {
        if (const auto* p = std::get_if<ReportParagraph>(&block)) {
            if (p->style == TextStyle::Title) {
                outline.push_back("title");
            } else if (p->style == TextStyle::Heading) {
                outline.push_back("heading:" + p->text);
            }
        } else if (std::holds_alternative<ReportTable>(block)) {
            outline.push_back("table");
        } else if (const auto* f = std::get_if<ReportFigure>(&block)) {
            outline.push_back(f->fit == ReportFigure::Fit::Square       ? "circle"
                              : f->fit == ReportFigure::Fit::RestOfPage ? "curve"
                                                                        : "map");
        } else {
            outline.push_back("break");
        }
    }
    return outline;
}

std::string AllText(const Report& report)
{
    std::string text;
    for (const ReportBlock& block : report.blocks) {
        if (const auto* p = std::get_if<ReportParagraph>(&block)) {
            text += p->text + "\n";
        } else if (const auto* t = std::get_if<ReportTable>(&block)) {
            for (const auto& row : t->rows) {
                for (const std::string& cell : row) {
                    text += cell + "|";
                }
                text += "\n";
            }
        }
    }
    return text;
}

TEST(ShopSheetReport, SectionsStandInTheOrderTheBenchReadsThem)
{
    const PlanSession session = SessionWithBaselineAndHead(LengthUnit::Mm);
    const Report sheet = ShopSheet(session, session.ReaderOf(InEnglish(), U'.'), "2026-12-18", "9.9");
    const std::vector<std::string> expected = {
        "title", "heading:Notes", "table", "heading:Head", "table", "heading:Before (" + IsolatedName("Stock") + ") and after", "table",
        "heading:At the bench: from the baseline to this plan", "table", "break", "circle", "curve", "break", "map"};
    EXPECT_EQ(Outline(sheet), expected);
    const std::string text = AllText(sheet);
    EXPECT_NE(text.find("Shop sheet of 2026-12-18, portcalc-plan 9.9"), std::string::npos) << text;
    // The exhaust rises by 4° from the baseline: the bench is told to raise it.
    EXPECT_NE(text.find("raise the top edge"), std::string::npos) << text;
    EXPECT_EQ(sheet.footer, "%1 — page %2 of %3");
    // Every table's rows are as wide as its header.
    for (const ReportBlock& block : sheet.blocks) {
        if (const auto* t = std::get_if<ReportTable>(&block)) {
            for (const auto& row : t->rows) {
                EXPECT_EQ(row.size(), t->rows.front().size());
            }
        }
    }
    // The map is drawn at 1:1 and set as high as its shape asks.
    const auto& map = std::get<ReportFigure>(sheet.blocks.back());
    const Drawing drawn = map.draw(100, 100);
    EXPECT_DOUBLE_EQ(map.aspect, drawn.height / drawn.width);
    EXPECT_TRUE(map.whiteGround);
}

TEST(ShopSheetReport, LengthsFollowThePlansUnitAndWordsTheReadersLanguage)
{
    const PlanSession session = SessionWithBaselineAndHead(LengthUnit::In);
    const Translator german = [](const char* context, const char* source) {
        const std::string s = source;
        if (std::string(context) == "PlanExport" && s == "Head") {
            return std::string("Zylinderkopf");
        }
        return s;
    };
    const Report sheet = ShopSheet(session, session.ReaderOf(german, U','), "2026-12-18", "9.9");
    const std::string text = AllText(sheet);
    // The example's 54 mm bore is 2.126 in, with the reader's separator;
    // no length is left in mm (an area in mm²·° is no length).
    EXPECT_NE(text.find("Bore 2,126 in, Stroke 2,146 in"), std::string::npos) << text;
    EXPECT_FALSE(std::regex_search(text, std::regex("[0-9] mm([^²]|$)"))) << text;
    EXPECT_NE(text.find("Zylinderkopf\n"), std::string::npos);
}

}  // namespace
}  // namespace portcalc::plan
