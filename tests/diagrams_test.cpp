// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The diagrams' geometry, read back from the shapes the core lays out: where
// the blowdown is shaded, and the curves at a few angles. The expected
// openings come from the timings (a port symmetric about BDC opens at
// 180° − T/2), the area at BDC from the crank triangle and the ports'
// rounded rectangles.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

#include "diagrams.h"
#include "profile.h"
#include "session.h"

namespace {

using namespace portcalc::plan;

const DrawingPart& PartNamed(const Drawing& drawing, const std::string& id)
{
    for (const DrawingPart& part : drawing.parts) {
        if (part.id == id) {
            return part;
        }
    }
    throw std::out_of_range(id);
}

const Polyline& FirstPolyline(const DrawingPart& part)
{
    for (const Shape& shape : part.shapes) {
        if (const auto* line = std::get_if<Polyline>(&shape)) {
            return *line;
        }
    }
    throw std::out_of_range(part.id);
}

// The plot's scales, from the axes the diagram states.
struct Scales {
    PlotArea plot;
    AngleSpan span;
    double top;  // mm² at the top of the axis
    double Deg(double x) const { return span.from + (x - plot.left) / plot.width * (span.to - span.from); }
    double Mm2(double y) const { return (plot.top + plot.height - y) / plot.height * top; }
};

TEST(Diagrams, TheAreaCurveShadesTheBlowdownAndFollowsTheArea)
{
    PlanSession session;
    ASSERT_EQ(session.Replace(ReadProfile(PORTCALC_EXAMPLE)), std::nullopt);
    const Drawing area = session.Diagram(DiagramKind::AreaCurve, Reader{InEnglish(), U'.'});
    const std::string axes = PartNamed(area, "axes").title;
    ASSERT_EQ(axes.rfind("Axes: crank angle 70° to 290°, open area 0 to ", 0), 0u) << axes;
    const Scales s{AreaPlot(area.width, area.height), {70, 290},
                   std::stod(axes.substr(axes.find(" 0 to ") + 6))};

    // Exhaust 194° opens at 83°, the transfers (130°) at 115°.
    const Polyline& shade = FirstPolyline(PartNamed(area, "blowdown-area"));
    ASSERT_TRUE(shade.filled);
    EXPECT_NEAR(s.Deg(shade.points.front().x), 83.0, 0.01);
    EXPECT_NEAR(s.Deg(shade.points.back().x), 115.0, 0.01);
    EXPECT_NEAR(s.Mm2(shade.points.front().y), 0.0, 0.01);

    // At BDC every exhaust is fully open: main 38 mm wide with R 6 corners,
    // two auxiliaries 9 mm with R 3, each from its edge down to the crown.
    const double r = 27.25;
    const double rod = 110;
    const double opens = 83.0 * std::numbers::pi / 180;
    const double edgeDrop = r + rod - r * std::cos(opens) - std::sqrt(rod * rod - r * r * std::sin(opens) * std::sin(opens));
    const double h = 54.5 - edgeDrop;
    const auto window = [h](double width, double radius) { return width * h - (2 - std::numbers::pi / 2) * radius * radius; };
    const Polyline& exhaust = FirstPolyline(PartNamed(area, "exhaust-area"));
    const Polyline& transfer = FirstPolyline(PartNamed(area, "transfer-area"));
    for (const Point& p : exhaust.points) {
        const double deg = s.Deg(p.x);
        if (std::fabs(deg - std::round(deg)) > 1e-6 || static_cast<int>(std::round(deg)) % 30 != 0) {
            continue;
        }
        const AreaSample at = AreaAt(session.Current(), std::round(deg));
        EXPECT_NEAR(s.Mm2(p.y), at.exhaustMm2, 0.05) << deg << "°";
    }
    for (const Point& p : transfer.points) {
        if (std::fabs(s.Deg(p.x) - 180) < 1e-6) {
            EXPECT_NEAR(s.Mm2(p.y), AreaAt(session.Current(), 180).transferMm2, 0.05);
        }
    }
    // The main exhaust alone, from the crank triangle, is most of the area at
    // BDC; the two auxiliaries (192°, their edges a little lower) add less
    // than two 9 mm windows of the main one's height.
    const double main = window(38, 6);
    const double atBdc = AreaAt(session.Current(), 180).exhaustMm2;
    EXPECT_GT(atBdc, main);
    EXPECT_LT(atBdc, main + 2 * 9 * h);
}

TEST(Diagrams, TheTimingCircleDrawsEachPortFromItsOpeningToItsClosing)
{
    PlanSession session;
    ASSERT_EQ(session.Replace(ReadProfile(PORTCALC_EXAMPLE)), std::nullopt);
    const Drawing circle = session.Diagram(DiagramKind::TimingCircle, Reader{InEnglish(), U'.'});
    const struct {
        const char* part;
        double from;
        double to;
    } arcs[] = {{"port-1", 83, 277}, {"port-3", 115, 245}, {"blowdown-arc", 83, 115}};
    for (const auto& a : arcs) {
        const DrawingPart& part = PartNamed(circle, a.part);
        const auto* arc = std::get_if<CrankArc>(&part.shapes.front());
        ASSERT_NE(arc, nullptr) << a.part;
        EXPECT_NEAR(arc->fromDeg, a.from, 1e-9) << a.part;
        EXPECT_NEAR(arc->toDeg, a.to, 1e-9) << a.part;
    }
    EXPECT_EQ(PartNamed(circle, "blowdown-arc").title, "Blowdown: from 83.0° to 115.0°, 32.0°");
    // A baseline is drawn under the plan.
    ASSERT_TRUE(session.SetBaseline(PlanSession::AsBaseline(session.Current()), Phrase::Text("baseline")));
    EXPECT_NO_THROW(PartNamed(session.Diagram(DiagramKind::TimingCircle, Reader{InEnglish(), U'.'}), "ghost-1"));
}

TEST(Diagrams, SvgHoldsNamesAsTextAndTheCrankAngleOfEachArc)
{
    PlanSession session;
    Plan plan = ReadProfile(PORTCALC_EXAMPLE);
    plan.ports[0].name = "Exhaust <main> & \"bridge\"\x01";
    ASSERT_EQ(session.Replace(plan), std::nullopt);
    const std::string svg = DrawingSvg(session.Diagram(DiagramKind::TimingCircle, Reader{InEnglish(), U','}));
    EXPECT_NE(svg.find("<title>Exhaust port Exhaust &lt;main&gt; &amp; &quot;bridge&quot;\xEF\xBF\xBD: opens 83,0°, closes 277,0°</title>"),
              std::string::npos);
    EXPECT_EQ(svg.find("<main>"), std::string::npos);
    // The blowdown arc's ends on the 900 px circle (radius 324 about 450, 450).
    const std::size_t at = svg.find("<g id=\"blowdown-arc\">");
    ASSERT_NE(at, std::string::npos);
    const std::size_t d = svg.find("d=\"M ", at);
    double x1 = 0, y1 = 0, rx = 0, ry = 0, xm = 0, ym = 0, rx2 = 0, ry2 = 0, x2 = 0, y2 = 0;
    int rotation = 0, large = 0, sweep = 0, rotation2 = 0, large2 = 0, sweep2 = 0;
    ASSERT_EQ(std::sscanf(svg.c_str() + d, "d=\"M %lf %lf A %lf %lf %d %d %d %lf %lf A %lf %lf %d %d %d %lf %lf", &x1,
                          &y1, &rx, &ry, &rotation, &large, &sweep, &xm, &ym, &rx2, &ry2, &rotation2, &large2, &sweep2,
                          &x2, &y2),
              16);
    const auto crank = [](double x, double y) {
        const double deg = std::atan2(x - 450, 450 - y) * 180 / std::numbers::pi;
        return deg < 0 ? deg + 360 : deg;
    };
    EXPECT_NEAR(rx, 324, 0.01);
    EXPECT_NEAR(crank(x1, y1), 83, 0.01);
    EXPECT_NEAR(crank(xm, ym), 99, 0.01);  // drawn in two halves
    EXPECT_NEAR(crank(x2, y2), 115, 0.01);
    EXPECT_EQ(sweep, 1);
    EXPECT_EQ(sweep2, 1);
}

// An arc of nearly the whole turn starts and ends at one printed point; in
// SVG it must still go round: each of its halves ends half-way.
TEST(Diagrams, AnArcOfNearlyTheWholeTurnIsDrawnRound)
{
    for (const double span : {359.998, 360.0, 359.0}) {
        Drawing drawing{100, 100, "", {}, ""};
        drawing.parts.push_back({"crank", "", {CrankArc{{50, 50}, 40, 10, 10 + span, {}}}});
        drawing.parts.push_back({"path", "", {Path{{90, 50}, {ArcTo{{50, 50}, 40, 0, -span}}, false, {}, Pen{}}}});
        const std::string svg = DrawingSvg(drawing);
        for (const char* part : {"<g id=\"crank\">", "<g id=\"path\">"}) {
            const std::size_t d = svg.find("d=\"M ", svg.find(part));
            ASSERT_NE(d, std::string::npos) << part;
            double x1 = 0, y1 = 0, xm = 0, ym = 0, x2 = 0, y2 = 0, r = 0;
            int flags[3] = {};
            ASSERT_EQ(std::sscanf(svg.c_str() + d, "d=\"M %lf %lf A %lf %*f %d %d %d %lf %lf A %*f %*f %*d %*d %*d %lf %lf",
                                  &x1, &y1, &r, &flags[0], &flags[1], &flags[2], &xm, &ym, &x2, &y2),
                      10)
                << part;
            // The half-way point lies across the circle from the start.
            EXPECT_NEAR(std::hypot(xm - x1, ym - y1), 80, 0.05) << part << " " << span;
            EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), 2 * 40 * std::sin((360 - span) * std::numbers::pi / 360), 0.01)
                << part << " " << span;
        }
    }
}

}  // namespace

namespace {

TEST(Diagrams, AKeyTooLongForTheCircleShortensTheNamesNeverTheFigures)
{
    PlanSession session;
    Plan plan = ReadProfile(PORTCALC_EXAMPLE);
    plan.ports[1].name = "Auxiliary exhaust on the left-hand side";
    ASSERT_EQ(session.Replace(plan), std::nullopt);
    // The window's small circle: the key has room for about two dozen characters.
    const Drawing circle = portcalc::plan::TimingCircle(230, 230, {session.Figures(), session.Curve(), {}, Reader{}});
    const std::vector<std::string> expected = {"83.0° – 277.0°", "85.0° – 275.0°", "115.0° – 245.0°", "116.0° – 244.0°"};
    std::vector<std::string> shown;
    for (const Shape& shape : PartNamed(circle, "arc-key").shapes) {
        shown.push_back(std::get<Text>(shape).text);
    }
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Each line ends with both figures whole, after its (shortened) names.
        EXPECT_TRUE(shown[i].ends_with(": " + expected[i])) << shown[i];
    }
    EXPECT_NE(shown[1].find("…"), std::string::npos) << shown[1];
    // The names set apart as one isolate, so that no override in them turns a figure.
    EXPECT_EQ(shown[1].rfind("\u2068Aux", 0), 0u) << shown[1];
    EXPECT_NE(shown[1].find("\u2069: 85.0°"), std::string::npos) << shown[1];
}

}  // namespace

namespace {

// What a name may hold that would mislead on paper or in a file's metadata.
TEST(DrawingText, NamesAreIsolatedAndMetadataHasNoControls)
{
    const struct {
        const char* name;
        std::string text;
        std::string isolated;  // as a drawing shows it
        std::string metadata;  // as a PDF's title holds it
    } cases[] = {
        {"plain", "Exhaust", "\u2068Exhaust\u2069", "Exhaust"},
        {"override", "Race\u202Eexe.gnp", "\u2068Race\u202Eexe.gnp\u2069", "Raceexe.gnp"},
        {"terminal", "A\x1b[2J", "\u2068A\uFFFD[2J\u2069", "A[2J"},
        {"C1", "A\u0085B\u009B", "\u2068A\uFFFDB\uFFFD\u2069", "AB"},
        {"marks", "\u200FA\u2066B\u2069", "\u2068\u200FA\u2066B\u2069\u2069", "AB"},
        {"no UTF-8", "A\xff", "\u2068A\uFFFD\u2069", "A\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsolatedName(c.text), c.isolated) << c.name;
        EXPECT_EQ(MetadataText(c.text), c.metadata) << c.name;
    }
}

}  // namespace
