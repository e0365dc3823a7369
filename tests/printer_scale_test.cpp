// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing for a printer that scales: every shape the factor larger, its
// words the same, a circle scaled unevenly on its ellipse, and the
// calibration sheet's bars measured back from the drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "port_map.h"
#include "printer_scale.h"
#include "profile.h"
#include "session.h"

using namespace portcalc::plan;

namespace {

const Reader kEnglish{InEnglish(), U'.', LengthUnit::Mm};

// Every point a shape is drawn through, in order.
std::vector<Point> PointsOf(const Shape& shape)
{
    std::vector<Point> points;
    std::visit(
        [&](const auto& s) {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, Line>) {
                points = {s.from, s.to};
            } else if constexpr (std::is_same_v<T, Circle> || std::is_same_v<T, CrankArc>) {
                points = {s.centre};
            } else if constexpr (std::is_same_v<T, Polyline>) {
                points = s.points;
            } else if constexpr (std::is_same_v<T, Path>) {
                points.push_back(s.start);
                for (const PathStep& step : s.steps) {
                    points.push_back(std::holds_alternative<Point>(step) ? std::get<Point>(step)
                                                                         : std::get<ArcTo>(step).centre);
                }
            } else if constexpr (std::is_same_v<T, Box>) {
                points = {s.topLeft, {s.topLeft.x + s.width, s.topLeft.y + s.height}};
            } else {
                points = {s.at};
            }
        },
        shape);
    return points;
}

std::vector<std::string> WordsOf(const Drawing& drawing)
{
    std::vector<std::string> words;
    for (const DrawingPart& part : drawing.parts) {
        for (const Shape& shape : part.shapes) {
            if (const auto* text = std::get_if<Text>(&shape)) {
                words.push_back(text->text);
            }
        }
    }
    return words;
}

TEST(PrinterScale, AMapDrawnWithAFactorIsThatMuchLargerWordForWord)
{
    PlanSession session;
    ASSERT_FALSE(session.Replace(ReadProfile(PORTCALC_EXAMPLE)));
    const Drawing map = session.Map(kEnglish);
    constexpr double k = 1.0041;
    const Drawing scaled = ForPrinter(map, {k, k}, kEnglish);
    ASSERT_EQ(scaled.parts.size(), map.parts.size() + 1);  // and the line that says the factors
    EXPECT_NEAR(scaled.width, map.width * k, 1e-9);
    for (std::size_t p = 0; p < map.parts.size(); ++p) {
        ASSERT_EQ(scaled.parts[p].shapes.size(), map.parts[p].shapes.size()) << map.parts[p].id;
        for (std::size_t s = 0; s < map.parts[p].shapes.size(); ++s) {
            const std::vector<Point> was = PointsOf(map.parts[p].shapes[s]);
            const std::vector<Point> now = PointsOf(scaled.parts[p].shapes[s]);
            ASSERT_EQ(now.size(), was.size());
            for (std::size_t i = 0; i < was.size(); ++i) {
                EXPECT_NEAR(now[i].x, was[i].x * k, 1e-9);
                EXPECT_NEAR(now[i].y, was[i].y * k, 1e-9);
            }
        }
    }
    std::vector<std::string> words = WordsOf(scaled);
    ASSERT_EQ(words.back(), "Drawn for its printer: × 1.0041 across, × 1.0041 down");
    words.pop_back();
    EXPECT_EQ(words, WordsOf(map));
    // No factor: the drawing as it was, saying nothing of a printer.
    EXPECT_EQ(DrawingSvg(ForPrinter(map, {}, kEnglish)), DrawingSvg(map));
}

TEST(PrinterScale, ACircleScaledUnevenlyLiesOnItsEllipse)
{
    Drawing drawing{200, 200, "circle", {{"round", "", {Circle{{100, 100}, 80, Pen{}}}}}, "mm"};
    drawing.parts[0].shapes.push_back(Path{{20, 100}, {ArcTo{{100, 100}, 80, 180, -90}}, false, std::nullopt, Pen{}});
    const double sx = 1.004;
    const double sy = 0.996;
    const Drawing scaled = ForPrinter(drawing, {sx, sy}, kEnglish);
    for (const Shape& shape : scaled.parts[0].shapes) {
        const std::vector<Point> points = PointsOf(shape);
        ASSERT_GT(points.size(), 100U);  // chords, not a circle
        for (const Point& p : points) {
            const double u = (p.x - 100 * sx) / (80 * sx);
            const double v = (p.y - 100 * sy) / (80 * sy);
            EXPECT_NEAR(u * u + v * v, 1, 1e-12);
        }
    }
}

// The length of the first line of a part: a bar's own line.
double BarLength(const Drawing& sheet, const std::string& id)
{
    for (const DrawingPart& part : sheet.parts) {
        if (part.id == id) {
            const Line& bar = std::get<Line>(part.shapes.front());
            return std::hypot(bar.to.x - bar.from.x, bar.to.y - bar.from.y);
        }
    }
    return 0;
}

TEST(PrinterScale, TheCalibrationSheetsBarsMeasureTrueOrByTheirFactor)
{
    const Drawing plain = CalibrationSheet(PaperFamily::Iso, {}, kEnglish);
    EXPECT_NEAR(BarLength(plain, "across-mm"), 100, 1e-12);
    EXPECT_NEAR(BarLength(plain, "down-mm"), 100, 1e-12);
    EXPECT_NEAR(BarLength(plain, "across-in"), 4 * 25.4, 1e-12);
    EXPECT_NEAR(BarLength(plain, "down-in"), 4 * 25.4, 1e-12);
    const Drawing scaled = CalibrationSheet(PaperFamily::Us, {1.0041, 0.9987}, kEnglish);
    EXPECT_NEAR(BarLength(scaled, "across-mm"), 100.41, 1e-9);
    EXPECT_NEAR(BarLength(scaled, "down-mm"), 99.87, 1e-9);
    const std::vector<std::string> words = WordsOf(scaled);
    EXPECT_NE(std::find(words.begin(), words.end(), "Drawn for its printer: × 1.0041 across, × 0.9987 down"), words.end());
    EXPECT_NE(words[1].find("Letter"), std::string::npos);
}

TEST(PrinterScale, FactorsPastTheirBoundsAreRefused)
{
    for (const double factor : {0.0, 0.49, 2.01, -1.0, std::nan("")}) {
        EXPECT_TRUE(PrinterScaleRefusal(factor)) << factor;
    }
    for (const double factor : {0.5, 0.9959, 1.0, 2.0}) {
        EXPECT_FALSE(PrinterScaleRefusal(factor)) << factor;
    }
}

}  // namespace
