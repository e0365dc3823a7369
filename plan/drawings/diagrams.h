// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "drawing.h"
#include "number_text.h"
#include "plan.h"
#include "reader.h"

// The plan's two diagrams, laid out once for every front end: the crank
// circle with each port's arc and the blowdown, and the summed open areas
// against crank angle with the blowdown shaded. Texts in the translator's
// language, figures with the separator given.

namespace portcalc::plan {

// Another state of the plan drawn faintly under the current one: the
// baseline it is compared with, or the change being previewed.
struct Ghost {
    enum class Kind { Baseline, Preview } kind;
    PlanFigures figures;
    std::vector<AreaSample> curve;
};

// What a diagram shows and how its words read.
struct DiagramInput {
    const PlanFigures& figures;
    const std::vector<AreaSample>& curve;  // the area diagram's; one sample a degree
    std::vector<Ghost> ghosts;
    const Reader& reader;
};

// The size a diagram is exported at (SVG, PNG), whatever shows it.
inline constexpr double kTimingCircleSize = 900;
inline constexpr double kAreaCurveWidth = 1200;
inline constexpr double kAreaCurveHeight = 700;

enum class DiagramKind { TimingCircle, AreaCurve };

Drawing TimingCircle(double width, double height, const DiagramInput& input);
Drawing AreaCurve(double width, double height, const DiagramInput& input);
// At its export size.
Drawing DiagramOf(DiagramKind kind, const DiagramInput& input);

// The crank angles the area diagram spans: the ports' open range with a
// margin, in whole tens of degrees.
struct AngleSpan {
    double from;
    double to;
};
AngleSpan OpenSpan(const PlanFigures& figures, const std::vector<Ghost>& ghosts = {});

// Where the area diagram plots, inside its axes' margins.
struct PlotArea {
    double left;
    double top;
    double width;
    double height;
};
PlotArea AreaPlot(double width, double height);

// The crank angle under a point of the area diagram (a hover read-out).
double AngleAt(double x, double width, double height, const AngleSpan& span);

// "83.0°: exhaust 112.4 mm², transfer 0.0 mm²".
Phrase AreaReadOut(double crankDeg, const AreaSample& at, calc::DecimalSeparator separator);

// The colours of exhaust, transfer, inlet and blowdown, on screen, page and paper.
Colour ExhaustColour();
Colour TransferColour();
Colour InletColour();
Colour KindColour(PortKind kind);
Colour BlowdownColour();

}  // namespace portcalc::plan
