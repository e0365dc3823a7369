// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "drawing.h"
#include "number_text.h"
#include "plan.h"
#include "wording.h"

// A degree wheel to print at 1:1 and fix to the crank: marked in degrees
// both ways from TDC, with the plan's port events where the crank is when
// each port opens and closes. Drawn in mm, TDC at the top, the crank
// turning clockwise as seen from the wheel's side.

namespace portcalc::plan {

inline constexpr double kDefaultWheelDiameterMm = 200.0;
inline constexpr double kMinWheelDiameterMm = 80.0;
inline constexpr double kMaxWheelDiameterMm = 1000.0;
// A spark a quarter turn before TDC is past any engine's advance.
inline constexpr double kMaxIgnitionBtdc = 90.0;

// One event on the wheel: the crank angle after TDC, and what happens.
struct WheelEvent {
    double crankDeg;
    Phrase label;  // "Exhaust opens 83.0° ATDC"
    Colour colour;
};

// Each exhaust and transfer port's opening and closing (ports of one kind
// that open together are one event), the ignition where given (degrees
// before TDC), in crank order.
std::vector<WheelEvent> WheelEvents(const PlanFigures& figures, std::optional<double> ignitionBtdc,
                                    calc::DecimalSeparator separator);

struct WheelOptions {
    double diameterMm = kDefaultWheelDiameterMm;
    std::optional<double> ignitionBtdc;
    calc::DecimalSeparator separator = U'.';
    Translator translate = InEnglish();
};

// The options held to their bounds, as every front end reads them: which
// one is out, and why in words ("must be from 80 to 1000 mm").
enum class WheelOption { Diameter, Ignition };
struct WheelProblem {
    WheelOption option;
    Phrase why;
};
std::optional<WheelProblem> CheckWheel(const WheelOptions& options);
// The same from typed text (the diameter, and the ignition or nothing):
// the options read into `options`, or the problem, `options` left as it was.
std::optional<WheelProblem> ReadWheelOptions(const std::string& diameter, const std::string& ignition,
                                             calc::DecimalSeparator separator, WheelOptions& options);

// Parts: "ring" (the scale), "event-N" (titled with its words), "centre",
// "scale-bar".
Drawing DegreeWheel(const Plan& plan, const PlanFigures& figures, const WheelOptions& options = {});

// Where the wheel's centre is on its drawing, and its radius.
struct WheelGeometry {
    Point centre;
    double radius;
};
WheelGeometry WheelGeometryOf(double diameterMm);

}  // namespace portcalc::plan
