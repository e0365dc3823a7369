// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squish_diagram.h"

#include <algorithm>
#include <cmath>

#include "number_format.h"
#include "rules.h"

namespace portcalc::plan {
namespace {

std::string SayIn(const Translator& translate, const char* source, std::vector<Phrase> arguments = {})
{
    return plan::Say(Phrase::Of({"PlanDiagrams", source}, std::move(arguments)), translate);
}

// A round step for an axis that reaches `top`: 1, 2 or 5 times a power of ten.
double RoundStep(double top)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(top)));
    return top / magnitude > 5 ? 2 * magnitude : top / magnitude > 2 ? magnitude : magnitude / 2;
}

}  // namespace

Drawing SquishDiagram(const SquishFigures& squish, const Reader& reader, double width, double height)
{
    const Translator& translate = reader.translate;
    const Colour ink = Colour::Ink();
    const double em = std::max(9.0, std::floor(std::min(width, height) / 28));
    const double left = em * 4.5;
    const double top = em * 2.4;
    const double right = width - em * 1.5;
    const double bottom = height - em * 3.2;
    // Crank angle before TDC falls to the right, as the crank turns.
    const double from = squish.curve.empty() ? 90.0 : std::ceil(squish.curve.front().degBtdc / 10) * 10;
    double peak = 1;
    for (const SquishSample& s : squish.curve) {
        peak = std::max(peak, s.velocityMPerS);
    }
    const double step = RoundStep(peak);
    const double topValue = std::ceil(peak / step) * step;
    const auto x = [&](double degBtdc) { return left + (right - left) * (from - degBtdc) / from; };
    const auto y = [&](double v) { return bottom - (bottom - top) * v / topValue; };
    const auto fixed = [&](double v, int decimals) { return reader.Number(v, decimals); };

    Drawing d{width, height, SayIn(translate, QT_TRANSLATE_NOOP("PlanDiagrams", "Squish velocity against crank angle")),
              {}, {}};
    d.parts.push_back({"background", "", {Box{{0, 0}, width, height, {255, 255, 255}}}});
    DrawingPart axes{"axes",
                     SayIn(translate, QT_TRANSLATE_NOOP("PlanDiagrams", "Axes: %1° to 0° before TDC, 0 to %2 m/s"),
                         {Phrase::Text(fixed(from, 0)), Phrase::Text(BoundText(topValue))}),
                     {}};
    axes.shapes.push_back(Line{{left, bottom}, {right, bottom}, {ink, 1}});
    axes.shapes.push_back(Line{{left, top}, {left, bottom}, {ink, 1}});
    for (double deg = from; deg >= 0; deg -= 10) {
        axes.shapes.push_back(Line{{x(deg), bottom}, {x(deg), bottom + em * 0.3}, {ink, 1}});
        axes.shapes.push_back(Text{{x(deg), bottom + em * 1.05}, fixed(deg, 0), em, ink, TextAnchor::Middle});
    }
    for (double v = 0; v <= topValue + step / 2; v += step) {
        axes.shapes.push_back(Line{{left - em * 0.3, y(v)}, {left, y(v)}, {ink, 1}});
        axes.shapes.push_back(Text{{left - em * 0.6, y(v)}, BoundText(v), em, ink, TextAnchor::End});
    }
    axes.shapes.push_back(Text{{(left + right) / 2, bottom + em * 2.4},
                               SayIn(translate, QT_TRANSLATE_NOOP("PlanDiagrams", "crank angle before TDC, °")), em, ink,
                               TextAnchor::Middle});
    axes.shapes.push_back(Text{{em * 0.3, em}, SayIn(translate, QT_TRANSLATE_NOOP("PlanDiagrams", "squish velocity, m/s")),
                               em, ink, TextAnchor::Start});
    d.parts.push_back(std::move(axes));

    const std::string peakWords =
        SayIn(translate, QT_TRANSLATE_NOOP("PlanDiagrams", "peak %1 m/s at %2° before TDC"),
            {Phrase::Text(fixed(squish.peakVelocityMPerS, 1)), Phrase::Text(fixed(squish.peakAtDegBtdc, 1))});
    DrawingPart curve{"squish-curve",
                      SayIn(translate, QT_TRANSLATE_NOOP("PlanDiagrams", "Squish velocity from exhaust closing to TDC: %1"),
                          {Phrase::Text(peakWords)}),
                      {}};
    Polyline line{{}, {{140, 60, 170}, 2}, false, {}};
    for (const SquishSample& s : squish.curve) {
        line.points.push_back({x(s.degBtdc), y(s.velocityMPerS)});
    }
    curve.shapes.push_back(std::move(line));
    d.parts.push_back(std::move(curve));

    const Point at{x(squish.peakAtDegBtdc), y(squish.peakVelocityMPerS)};
    // The words on the side of the peak with the room.
    const bool wordsLeft = at.x > (left + right) / 2;
    d.parts.push_back({"peak",
                       peakWords,
                       {Circle{at, em * 0.3, {ink, 1}},
                        Text{{at.x + (wordsLeft ? -em : em), at.y - em * 0.2}, peakWords, em, ink,
                             wordsLeft ? TextAnchor::End : TextAnchor::Start}}});
    return d;
}

}  // namespace portcalc::plan
