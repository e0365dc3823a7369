// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "degree_wheel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "diagrams.h"
#include "errors.h"
#include "number_format.h"
#include "paper.h"

namespace portcalc::plan {
namespace {

constexpr double kMarginMm = kDrawingMarginMm;
constexpr double kHeadingMm = 16.0;  // the name above the wheel
constexpr double kFootMm = 16.0;     // the scale bar below
constexpr double kTextMm = 3.0;
constexpr double kLegendLineMm = 5.0;

Phrase Said(const char* source, std::vector<Phrase> arguments = {})
{
    return Phrase::Of({"DegreeWheel", source}, std::move(arguments));
}

Colour IgnitionColour() { return {150, 60, 170}; }

// Degrees from TDC the way the wheel reads them: up to 180 after TDC on the
// right, before TDC on the left.
double FromTdc(double crankDeg)
{
    const double d = std::fmod(crankDeg, 360.0);
    return d <= 180.0 ? d : 360.0 - d;
}

// "Aux exhaust opens 85.0° ATDC", "Transfer A, Transfer B open 115.0° ATDC":
// the ports by the names the tuner gave them, set apart so that a name
// written right to left turns no figure.
Phrase EventWords(bool opens, const std::vector<std::string>& names, double crankDeg, calc::DecimalSeparator sep)
{
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    const bool one = names.size() == 1;
    const char* source = opens ? (one ? QT_TRANSLATE_NOOP("DegreeWheel", "%1 opens %2° %3")
                                      : QT_TRANSLATE_NOOP("DegreeWheel", "%1 open %2° %3"))
                               : (one ? QT_TRANSLATE_NOOP("DegreeWheel", "%1 closes %2° %3")
                                      : QT_TRANSLATE_NOOP("DegreeWheel", "%1 close %2° %3"));
    const bool after = std::fmod(crankDeg, 360.0) <= 180.0;
    return Said(source, {Phrase::Text(IsolatedName(joined)), Phrase::Text(Fixed(FromTdc(crankDeg), 1, sep)),
                         after ? Said(QT_TRANSLATE_NOOP("DegreeWheel", "ATDC"))
                               : Said(QT_TRANSLATE_NOOP("DegreeWheel", "BTDC"))});
}

}  // namespace

std::vector<WheelEvent> WheelEvents(const PlanFigures& figures, std::optional<double> ignitionBtdc,
                                    calc::DecimalSeparator separator)
{
    // Events of one kind at the same angle (a pair, a boost port timed with
    // the transfers) are one mark; an angle rounded to what the wheel shows.
    struct Mark {
        double at;
        bool opens;
        PortKind kind;
        std::vector<std::string> names;
    };
    std::map<std::pair<long long, int>, Mark> byAngle;
    for (const PortFigures& port : figures.ports) {
        for (const bool opens : {true, false}) {
            const double at = opens ? port.opensDeg : port.closesDeg;
            const auto key = std::pair{std::llround(at * 10), static_cast<int>(port.kind) * 2 + (opens ? 0 : 1)};
            byAngle.try_emplace(key, Mark{at, opens, port.kind, {}}).first->second.names.push_back(port.name);
        }
    }
    std::vector<WheelEvent> events;
    for (const auto& [key, mark] : byAngle) {
        events.push_back({mark.at, EventWords(mark.opens, mark.names, mark.at, separator), KindColour(mark.kind)});
    }
    if (ignitionBtdc) {
        events.push_back({360.0 - *ignitionBtdc,
                          Said(QT_TRANSLATE_NOOP("DegreeWheel", "Ignition %1° BTDC"),
                               {Phrase::Text(Fixed(*ignitionBtdc, 1, separator))}),
                          IgnitionColour()});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const WheelEvent& a, const WheelEvent& b) { return a.crankDeg < b.crankDeg; });
    return events;
}

std::optional<WheelProblem> CheckWheel(const WheelOptions& options)
{
    if (!(options.diameterMm >= kMinWheelDiameterMm && options.diameterMm <= kMaxWheelDiameterMm)) {
        return WheelProblem{WheelOption::Diameter,
                            Said(QT_TRANSLATE_NOOP("DegreeWheel", "must be from %1 to %2 mm"),
                                 {Phrase::Text(Fixed(kMinWheelDiameterMm, 0, options.separator)),
                                  Phrase::Text(Fixed(kMaxWheelDiameterMm, 0, options.separator))})};
    }
    if (options.ignitionBtdc && !(*options.ignitionBtdc >= 0 && *options.ignitionBtdc <= kMaxIgnitionBtdc)) {
        return WheelProblem{WheelOption::Ignition,
                            Said(QT_TRANSLATE_NOOP("DegreeWheel", "must be from %1 to %2 degrees before TDC"),
                                 {Phrase::Text("0"), Phrase::Text(Fixed(kMaxIgnitionBtdc, 0, options.separator))})};
    }
    return std::nullopt;
}

std::optional<WheelProblem> ReadWheelOptions(const std::string& diameter, const std::string& ignition,
                                             calc::DecimalSeparator separator, WheelOptions& options)
{
    WheelOptions read = options;
    read.separator = separator;
    const auto number = [separator](const std::string& text) -> std::optional<double> {
        try {
            return calc::NarrowToDouble(calc::TextToNumber(text, separator));
        } catch (const calc::Exception&) {
            return std::nullopt;
        }
    };
    const auto noNumber = [](WheelOption option) {
        return WheelProblem{option, Said(QT_TRANSLATE_NOOP("DegreeWheel", "is no number"))};
    };
    const std::optional<double> d = number(diameter);
    if (!d) {
        return noNumber(WheelOption::Diameter);
    }
    read.diameterMm = *d;
    read.ignitionBtdc.reset();
    if (ignition.find_first_not_of(" \t") != std::string::npos) {
        read.ignitionBtdc = number(ignition);
        if (!read.ignitionBtdc) {
            return noNumber(WheelOption::Ignition);
        }
    }
    if (auto problem = CheckWheel(read)) {
        return problem;
    }
    options = read;
    return std::nullopt;
}

WheelGeometry WheelGeometryOf(double diameterMm)
{
    const double radius = diameterMm / 2;
    return {{kMarginMm + radius, kMarginMm + kHeadingMm + radius}, radius};
}

Drawing DegreeWheel(const Plan& plan, const PlanFigures& figures, const WheelOptions& options)
{
    const auto say = [&](const Phrase& phrase) { return Say(phrase, options.translate); };
    const WheelGeometry g = WheelGeometryOf(options.diameterMm);
    const double r = g.radius;
    const std::vector<WheelEvent> events = WheelEvents(figures, options.ignitionBtdc, options.separator);
    const double legendTop = g.centre.y + r + 8;
    const double legendHeight = static_cast<double>((events.size() + 1) / 2) * kLegendLineMm;
    const double width = std::max(options.diameterMm, kScaleBarMm) + 2 * kMarginMm;
    const double height = legendTop + legendHeight + kFootMm + kMarginMm;
    const Colour ink = Colour::Ink();
    const Pen thin{ink, 0.2};
    const Pen bold{ink, 0.35};
    const auto text = [](Point at, std::string words, double size, TextAnchor anchor = TextAnchor::Middle) {
        return Text{at, std::move(words), size, Colour::Ink(), anchor};
    };

    Drawing d{width, height, say(Said(QT_TRANSLATE_NOOP("DegreeWheel", "Degree wheel %1"), {Phrase::Text(plan.name)})),
              {}, "mm"};
    d.parts.push_back({"background", "", {Box{{0, 0}, width, height, {255, 255, 255}}}});
    Text name = text({kMarginMm, kMarginMm + 4}, IsolatedName(plan.name), 5, TextAnchor::Start);
    name.bold = true;
    d.parts.push_back({"heading", d.title,
                       {name, text({kMarginMm, kMarginMm + 10},
                                   say(Said(QT_TRANSLATE_NOOP("DegreeWheel", "Ø %1 mm: the crank turns clockwise as "
                                                                             "seen; degrees from TDC both ways"),
                                            {Phrase::Text(Fixed(options.diameterMm, 0, options.separator))})),
                                   kTextMm, TextAnchor::Start)}});

    // The scale: a tick each degree, longer each 5°, numbered each 10°.
    DrawingPart ring{"ring", say(Said(QT_TRANSLATE_NOOP("DegreeWheel", "Degrees from TDC"))), {}};
    ring.shapes.push_back(Circle{g.centre, r, bold});
    const double numberSize = std::clamp(r / 25, 2.2, 5.0);
    for (int deg = 0; deg < 360; ++deg) {
        const double length = deg % 10 == 0 ? r * 0.08 : deg % 5 == 0 ? r * 0.055 : r * 0.03;
        ring.shapes.push_back(Line{OnCrankCircle(g.centre, r, deg), OnCrankCircle(g.centre, r - length, deg),
                                   deg % 10 == 0 ? bold : thin});
        if (deg % 10 == 0) {
            const int shown = static_cast<int>(FromTdc(deg));
            const std::string number = deg == 0 ? say(Said(QT_TRANSLATE_NOOP("DegreeWheel", "TDC")))
                                       : deg == 180 ? say(Said(QT_TRANSLATE_NOOP("DegreeWheel", "BDC")))
                                                    : std::to_string(shown);
            ring.shapes.push_back(text(OnCrankCircle(g.centre, r - r * 0.08 - numberSize, deg), number, numberSize));
        }
    }
    ring.shapes.push_back(text(OnCrankCircle(g.centre, r * 0.55, 90), say(Said(QT_TRANSLATE_NOOP("DegreeWheel", "ATDC"))),
                               numberSize));
    ring.shapes.push_back(text(OnCrankCircle(g.centre, r * 0.55, 270),
                               say(Said(QT_TRANSLATE_NOOP("DegreeWheel", "BTDC"))), numberSize));
    d.parts.push_back(std::move(ring));

    // Each event a line from the hub to the ring with its number; the
    // words under the wheel, where neighbours cannot cover each other.
    const double eventSize = std::clamp(r / 30, 2.2, 4.0);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const WheelEvent& e = events[i];
        DrawingPart part{"event-" + std::to_string(i), say(e.label), {}};
        part.shapes.push_back(Line{OnCrankCircle(g.centre, r * 0.12, e.crankDeg),
                                   OnCrankCircle(g.centre, r - r * 0.08 - 2 * numberSize, e.crankDeg),
                                   Pen{e.colour, 0.4}});
        const Point tag = OnCrankCircle(g.centre, r * (0.7 - 0.12 * static_cast<double>(i % 3)), e.crankDeg);
        // A white disc under the number, so the line does not cross it.
        const double tagRadius = eventSize * 0.8;
        part.shapes.push_back(Path{{tag.x + tagRadius, tag.y}, {ArcTo{tag, tagRadius, 0, 360}}, true,
                                   Colour{255, 255, 255}, Pen{e.colour, 0.3}});
        Text number = text(tag, std::to_string(i + 1), eventSize);
        number.colour = e.colour;
        part.shapes.push_back(number);
        const double column = static_cast<double>(i % 2) * (width - 2 * kMarginMm) / 2;
        const double row = static_cast<double>(i / 2) * kLegendLineMm;
        Text words = text({kMarginMm + column, legendTop + row}, std::to_string(i + 1) + "  " + say(e.label), kTextMm,
                          TextAnchor::Start);
        words.colour = e.colour;
        part.shapes.push_back(words);
        d.parts.push_back(std::move(part));
    }
    // The hub: a cross to centre the wheel on the crank.
    const double cross = std::min(6.0, r * 0.08);
    d.parts.push_back({"centre", "",
                       {Circle{g.centre, cross / 2, thin},
                        Line{{g.centre.x - cross, g.centre.y}, {g.centre.x + cross, g.centre.y}, thin},
                        Line{{g.centre.x, g.centre.y - cross}, {g.centre.x, g.centre.y + cross}, thin}}});

    // A printer that scaled the page shows here.
    const char* barWords = QT_TRANSLATE_NOOP("DegreeWheel", "100 mm at 1:1: measure it on the print");
    const double barY = legendTop + legendHeight + 6;
    d.parts.push_back(ScaleBarPart({kMarginMm, barY}, say(Said(barWords)), kTextMm));
    return d;
}

}  // namespace portcalc::plan
