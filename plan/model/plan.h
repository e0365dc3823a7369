// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine.h"
#include "port_shape.h"
#include "rules.h"
#include "setups.h"
#include "units.h"

// The port plan: every port of one cylinder, and what decides how it runs:
// how much port area is open for how long (angle-area, time-area and, per
// unit of swept volume, the specific time-area STA), and how long the exhaust
// blows down before the transfers open.

namespace portcalc::plan {

enum class PortKind {
    Exhaust,   // also an auxiliary exhaust
    Transfer,  // also a boost port
    // A piston-port intake: the skirt's lower edge opens it on the up
    // stroke and closes it on the down stroke, symmetric about TDC. Its edges
    // are measured with the piston at TDC, in mm below the skirt's lower edge;
    // its timing places its lower edge, which the skirt uncovers first.
    Inlet,
};

inline constexpr PortKind kPortKinds[] = {PortKind::Exhaust, PortKind::Transfer, PortKind::Inlet};

// Exhaust and transfer ports open from their upper edge as the crown goes
// down; an inlet from its lower edge as the skirt comes up.
inline bool OpensFromBelow(PortKind kind) { return kind == PortKind::Inlet; }

// Where a port's upper edge is (an inlet's lower edge), as the tuner gave it.
struct UpperEdge {
    enum class Given { Timing, Height } given = Given::Timing;
    double value = 0;  // degrees open, or mm below the reference
    bool operator==(const UpperEdge&) const = default;
};

struct Port {
    std::string name;
    PortKind kind = PortKind::Exhaust;
    UpperEdge edge;
    double width = 0;         // chordal, as measured across the bore
    double cornerRadius = 0;  // of the top corners
    int count = 1;            // identical ports, 2 for a pair
    // The edge the window ends at: the lower edge's depth below the
    // reference; an inlet's upper edge, mm below the skirt at TDC.
    std::optional<double> bottom;
    // The timing the tuner aims at: the plan says how much to file for it.
    std::optional<double> wantedTiming;
    // Where the port sits around the bore: the angle of its centre from the
    // middle of the exhaust side, degrees; a pair sits at ±place. None: the
    // port map lays it out by kind.
    std::optional<double> placeDeg;
    // The shape as cut. The corners at the far edge of the window (an
    // exhaust's or transfer's lower edge, an inlet's upper edge) rounded
    // with this radius; it needs that edge.
    double lowerCornerRadius = 0;
    // A bridge down the middle, this wide, splitting the window into two,
    // each with the corners above and below.
    double bridge = 0;
    // A port angled upward (a transfer aimed at the head), degrees from
    // square to the bore: the gas passes the opening at this angle.
    double upsweepDeg = 0;
    bool operator==(const Port&) const = default;
};

struct Plan {
    std::string name;
    Engine engine;
    std::vector<Port> ports;
    // A change of the base gasket being weighed, mm (thicker: positive):
    // every port's timing with it.
    std::optional<double> gasketChange;
    // Free text for whoever cuts the cylinder.
    std::string notes;
    // The unit the plan's lengths are typed and read in; the plan keeps
    // millimetres whatever it is.
    LengthUnit lengthUnit = LengthUnit::Mm;
    // The head as measured and the pipe as wanted, where the tuner gave them.
    std::optional<HeadSetup> head;
    std::optional<PipeSetup> pipe;
    // The plan as it was before the changes being weighed: the figures are
    // compared with it. Shared and never changed, so copies of a plan (undo
    // steps) cost nothing for it; a baseline has no baseline of its own.
    std::shared_ptr<const Plan> baseline;
};

// Questions asked from outside the plan (the command line), answered in
// place of the plan's own.
struct PlanQuestions {
    std::optional<double> rpm;     // in place of the plan's
    std::optional<double> gasket;  // in place of Plan::gasketChange
    std::map<std::string, double> wantedTimings;  // port name → degrees, in place of the port's own
};

struct PortFigures {
    std::string name;
    PortKind kind;
    double timingDeg;
    double edgeMm;
    double opensDeg;
    double closesDeg;
    double openTimeMs;
    double angleAreaMm2Deg;  // all `count` ports together
    double timeAreaMm2S;
    double staSPerM;
    std::optional<double> timingWithGasketDeg;
    std::optional<double> wantedTimingDeg;
    std::optional<double> fileMm;    // edge change for the wanted timing; negative: the edge moves up
    // Or the gasket change that gives it; none where that gasket would close
    // the head's squish clearance: no such gasket can be fitted.
    std::optional<double> gasketMm;
    bool operator==(const PortFigures&) const = default;
};

struct BlowdownFigures {
    double deg;  // first transfer opening − first exhaust opening
    double ms;
    double angleAreaMm2Deg;  // the exhaust ports' area over that angle
    double staSPerM;
};

struct PlanFigures {
    double sweptVolumeCm3;
    std::vector<PortFigures> ports;  // in plan order
    double exhaustStaSPerM;
    double transferStaSPerM;
    double inletStaSPerM;  // the intake's, 0 without an inlet port
    // The same groups measured as Jennings measured them for his bands: each
    // port's open area at the crank angle half-way between its opening and
    // BDC (an intake's: between its opening and TDC), times its whole open
    // time, divided by the swept volume; in s/m.
    double exhaustJenningsSPerM;
    double transferJenningsSPerM;
    double inletJenningsSPerM;
    std::optional<BlowdownFigures> blowdown;  // none without an exhaust and a transfer
    std::optional<double> deckWithGasketMm;
};

// Whether the plan has a piston-port intake: its figures are shown only then.
bool HasInlet(const PlanFigures& figures);

// Where the port of that name stands among the figures, if the plan has it.
// Names are unique within a plan, so two plans' ports pair up by name.
std::optional<std::size_t> IndexOfPort(const PlanFigures& figures, const std::string& name);

// A question the plan cannot answer: a wanted timing for no port of the
// plan, a speed or a gasket change beyond what makes sense for it.
class QuestionError : public std::invalid_argument {
public:
    enum class Question { Rpm, Gasket, WantedTiming };
    enum class Reason {
        NoSuchPort,   // a wanted timing for a port the plan does not have
        Range,        // the value is beyond its bounds
        NeverCloses,  // the gasket change puts `port`'s edge above the crown at TDC
        NeverOpens,   // or below it at BDC
        InletNeverOpens,   // it puts an inlet's lower edge above the skirt at TDC
        InletNeverCloses,  // or below it at BDC
        ClosesSquish,      // a gasket thinner by the head's squish clearance or more
    };
    QuestionError(Question which, Reason why, std::string portName, const std::string& what)
        : std::invalid_argument(what), question(which), reason(why), port(std::move(portName))
    {
    }
    Question question;
    Reason reason;
    std::string port;
};

// Figures that came out infinite or not a number, naming where
// ("ports[2]: ..."): refused rather than printed.
class FigureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// For a plan that CheckPlan passes. Throws QuestionError or FigureError.
PlanFigures EvaluatePlan(const Plan& plan, const PlanQuestions& questions = {});

// The upper edge of a port in mm below the reference; an inlet's lower
// edge in mm below the skirt at TDC.
double EdgeOf(const Engine& engine, const Port& port);
// Where a port of this kind has its edge for a timing: the upper edge below
// the reference, an inlet's lower edge below the skirt at TDC.
double EdgeAtTiming(const Engine& engine, PortKind kind, double timingDeg);
double TimingAtEdge(const Engine& engine, PortKind kind, double edgeMm);
// The crank degrees a port stays open, from whichever the tuner gave.
double TimingOf(const Engine& engine, const Port& port);
// Where the crank is when the port opens and closes, degrees after TDC: an
// inlet opens before TDC (above 180°) and closes after it.
double OpensAt(PortKind kind, double timingDeg);
double ClosesAt(PortKind kind, double timingDeg);

// c · ∫ A(u(θ)) dθ over [from, to] (degrees), u(θ) being how far the crown is
// below the port's upper edge: the angle-area of the port within that angle.
double AngleArea(const Engine& engine, const Port& port, double fromDeg, double toDeg);

// The open area of a port (all `count` of them) at one crank angle, in mm².
double PortOpenArea(const Engine& engine, const Port& port, double crankDeg);

// The crank angle half-way between a port's opening and the dead centre at
// which it is open widest (BDC; an intake's TDC, taken as 360°).
double HalfOpeningDeg(PortKind kind, double timingDeg);

// The summed open areas of the exhaust, transfer and inlet ports at one
// crank angle, and against crank angle from 0° to 360° in `steps` equal
// steps: what a diagram draws.
struct AreaSample {
    double crankDeg;
    double exhaustMm2;
    double transferMm2;
    double inletMm2 = 0;
};
AreaSample AreaAt(const Plan& plan, double crankDeg);
std::vector<AreaSample> AreaCurve(const Plan& plan, int steps);

// The rule a change of the base gasket by `gasketMm` breaks: the crown
// would meet the head, or a port would never open or never close. None
// where every port still opens and closes.
std::optional<PlanProblem> GasketProblem(const Plan& plan, double gasketMm);

// The base-gasket change that gives a port the wanted timing.
double GasketForTiming(const Engine& engine, const Port& port, double wantedTimingDeg);

}  // namespace portcalc::plan
