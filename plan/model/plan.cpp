// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan.h"

#include <algorithm>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>

#include "number_format.h"
#include "rules.h"

namespace portcalc::plan {
namespace {

constexpr double kRelativeTolerance = 1e-12;
constexpr unsigned kMaxDepth = 12;

// An inlet's window is the same shape upside down: the corners that count
// are those of its lower edge, which opens first.
PortShape ShapeOf(const Engine& engine, const Port& port)
{
    PortShape shape{port.width, port.cornerRadius, std::nullopt, port.lowerCornerRadius, port.bridge, port.upsweepDeg};
    if (port.bottom) {
        const double edge = EdgeOf(engine, port);
        shape.height = OpensFromBelow(port.kind) ? edge - *port.bottom : *port.bottom - edge;
    }
    return shape;
}

// The crank angle as the distance from TDC, 0 to 180: the crown's drop is
// the same either side of TDC.
double FromTdc(double crankDeg) { return crankDeg <= 180.0 ? crankDeg : 360.0 - crankDeg; }

template <typename F>
double Integrate(const F& f, double a, double b)
{
    using Rule = boost::math::quadrature::gauss_kronrod<double, 21>;
    return Rule::integrate(f, a, b, kMaxDepth, kRelativeTolerance);
}

// Which end of its pieces a port opens at: the down stroke's pieces start
// where the crown uncovers a port; an inlet's, counted from TDC, end where
// the skirt uncovers it.
enum class OpeningAt { Start, End };

// ∫ of `area` from `a` to `b`, piece by piece between the `breaks` inside
// (where the area is not smooth). The area grows as the 1.5th power of the
// angle from the opening; on the piece that meets it, φ = opening ± span·v²
// makes the integrand smooth, or the quadrature would chase the kink to its
// depth limit.
template <typename Area>
double IntegratePieces(double a, double b, const std::vector<double>& breaks, const Area& area, double opening,
                       OpeningAt at)
{
    std::vector<double> points = {a, b};
    for (double p : breaks) {
        if (p > a && p < b) {
            points.push_back(p);
        }
    }
    std::sort(points.begin(), points.end());
    double sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double lo = at == OpeningAt::Start ? std::max(points[i - 1], opening) : points[i - 1];
        const double hi = points[i];
        if (hi <= lo) {
            continue;
        }
        const double span = hi - lo;
        if (at == OpeningAt::Start && lo == opening) {
            sum += Integrate([&](double v) { return area(lo + span * v * v) * 2 * span * v; }, 0.0, 1.0);
        } else if (at == OpeningAt::End && hi == opening) {
            sum += Integrate([&](double v) { return area(hi - span * v * v) * 2 * span * v; }, 0.0, 1.0);
        } else {
            sum += Integrate(area, lo, hi);
        }
    }
    return sum;
}

// ∫ from `fromDeg` to `toDeg` of an area symmetric about 180°, given the
// integral over a range of the first half: the second half is the mirror
// image, which a range symmetric about 180° (a whole open period) has
// already integrated.
template <typename FirstHalf>
double OverBothHalves(double fromDeg, double toDeg, const FirstHalf& integrate)
{
    const double from = std::clamp(fromDeg, 0.0, 360.0);
    const double to = std::clamp(toDeg, 0.0, 360.0);
    double sum = 0;
    double first = 0;
    if (from < std::min(to, 180.0)) {
        first = integrate(from, std::min(to, 180.0));
        sum += first;
    }
    if (to > std::max(from, 180.0)) {
        const double a = 360.0 - to;
        const double b = 360.0 - std::max(from, 180.0);
        sum += (a == from && b == 180.0 && first != 0) ? first : integrate(a, b);
    }
    return sum;
}

// The plan's own questions, with those asked from outside in their place.
struct Asked {
    std::vector<std::optional<double>> wanted;  // per port
    std::optional<double> gasket;
};

Asked AskedOf(const Plan& plan, const PlanQuestions& questions)
{
    Asked asked{{}, questions.gasket ? questions.gasket : plan.gasketChange};
    for (const Port& port : plan.ports) {
        const auto given = questions.wantedTimings.find(port.name);
        asked.wanted.push_back(given != questions.wantedTimings.end() ? std::optional(given->second) : port.wantedTiming);
    }
    return asked;
}

// The head sits on the cylinder: a gasket thinner by the clearance or more
// puts the crown into it.
bool ClosesSquish(const Plan& plan, double gasketMm)
{
    return plan.head && plan.head->squishClearanceMm && !(*plan.head->squishClearanceMm + gasketMm > 0);
}

QuestionError::Reason ReasonOf(Rule rule)
{
    using R = QuestionError::Reason;
    switch (rule) {
    case Rule::GasketNeverCloses: return R::NeverCloses;
    case Rule::GasketNeverOpens: return R::NeverOpens;
    case Rule::GasketInletNeverOpens: return R::InletNeverOpens;
    case Rule::GasketInletNeverCloses: return R::InletNeverCloses;
    default: return R::ClosesSquish;
    }
}

void CheckQuestions(const Plan& plan, const PlanQuestions& questions, const Asked& asked)
{
    using Question = QuestionError::Question;
    if (questions.rpm) {
        if (const auto problem = ProblemWithRpm(*questions.rpm)) {
            throw QuestionError(Question::Rpm, QuestionError::Reason::Range, {}, problem->Message());
        }
    }
    for (const auto& wanted : questions.wantedTimings) {
        const std::string& name = wanted.first;
        const double timing = wanted.second;
        if (std::none_of(plan.ports.begin(), plan.ports.end(), [&](const Port& p) { return p.name == name; })) {
            throw QuestionError(Question::WantedTiming, QuestionError::Reason::NoSuchPort, name,
                                "no port is named " + Quoted(name));
        }
        if (!(timing > 0 && timing < 360)) {
            throw QuestionError(Question::WantedTiming, QuestionError::Reason::Range, name,
                                Quoted(name) + ": the timing must be between 0 and 360 degrees");
        }
    }
    if (asked.gasket) {
        const double g = *asked.gasket;
        if (!std::isfinite(g)) {
            throw QuestionError(Question::Gasket, QuestionError::Reason::Range, {}, "must be a finite number of mm");
        }
        if (auto problem = GasketProblem(plan, g)) {
            // A port's fate is said with the gasket that seals it; the
            // squish clearance's message names the gasket itself.
            const std::string with = problem->rule == Rule::GasketClosesSquish
                                         ? std::string()
                                         : "with the base gasket " + Fixed(std::fabs(g), 3, U'.') + " mm " +
                                               (g >= 0 ? "thicker" : "thinner") + ", ";
            throw QuestionError(Question::Gasket, ReasonOf(problem->rule), problem->name, with + problem->Message());
        }
    }
}

void CheckFinite(const std::string& where, std::initializer_list<double> values)
{
    if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); })) {
        throw FigureError(where + ": the figures are not finite numbers; check the engine and the port");
    }
}

void CheckFinite(const PlanFigures& f)
{
    CheckFinite("engine", {f.sweptVolumeCm3, f.exhaustStaSPerM, f.transferStaSPerM, f.inletStaSPerM,
                           f.exhaustJenningsSPerM, f.transferJenningsSPerM, f.inletJenningsSPerM,
                           f.deckWithGasketMm.value_or(0)});
    for (std::size_t i = 0; i < f.ports.size(); ++i) {
        const PortFigures& p = f.ports[i];
        CheckFinite("ports[" + std::to_string(i) + "]",
                    {p.timingDeg, p.edgeMm, p.opensDeg, p.closesDeg, p.openTimeMs, p.angleAreaMm2Deg, p.timeAreaMm2S,
                     p.staSPerM, p.timingWithGasketDeg.value_or(0), p.fileMm.value_or(0), p.gasketMm.value_or(0)});
    }
    if (f.blowdown) {
        CheckFinite("blowdown", {f.blowdown->deg, f.blowdown->ms, f.blowdown->angleAreaMm2Deg, f.blowdown->staSPerM});
    }
}

}  // namespace

double EdgeOf(const Engine& engine, const Port& port)
{
    if (port.edge.given == UpperEdge::Given::Height) {
        return port.edge.value;
    }
    return EdgeAtTiming(engine, port.kind, port.edge.value);
}

double EdgeAtTiming(const Engine& engine, PortKind kind, double timingDeg)
{
    return OpensFromBelow(kind) ? PistonDrop(engine, timingDeg / 2) : EdgeForTiming(engine, timingDeg);
}

double TimingOf(const Engine& engine, const Port& port)
{
    if (port.edge.given == UpperEdge::Given::Timing) {
        return port.edge.value;
    }
    return TimingAtEdge(engine, port.kind, port.edge.value);
}

double TimingAtEdge(const Engine& engine, PortKind kind, double edgeMm)
{
    return OpensFromBelow(kind) ? 2 * CrankAngleAtDrop(engine, edgeMm) : TimingForEdge(engine, edgeMm);
}

double OpensAt(PortKind kind, double timingDeg)
{
    return OpensFromBelow(kind) ? 360.0 - timingDeg / 2 : 180.0 - timingDeg / 2;
}

double ClosesAt(PortKind kind, double timingDeg)
{
    return OpensFromBelow(kind) ? timingDeg / 2 : 180.0 + timingDeg / 2;
}

namespace {

// An inlet is open from TDC − t/2 to TDC + t/2; its open depth is how far
// the skirt has risen above the lower edge, the opening's drop less the
// crown's drop now.
double InletAngleArea(const Engine& engine, const Port& port, double fromDeg, double toDeg)
{
    const double half = TimingOf(engine, port) / 2;
    // From the drop at the opening itself, so the depth is exactly 0 there.
    const double dropAtOpening = PistonDrop(engine, half);
    const PortShape shape = ShapeOf(engine, port);
    std::vector<double> breaks;
    for (double depth : {TopCornerEnd(shape), shape.height.value_or(-1.0), BottomCornerStart(shape).value_or(-1.0)}) {
        if (depth > 0 && depth < dropAtOpening) {
            breaks.push_back(CrankAngleAtDrop(engine, dropAtOpening - depth));
        }
    }
    auto area = [&](double fromTdc) { return OpenArea(shape, dropAtOpening - PistonDrop(engine, fromTdc)); };
    // Counted from TDC, within the open half [0, half]; before TDC is the mirror image.
    return port.count * OverBothHalves(fromDeg, toDeg, [&](double a, double b) {
               return IntegratePieces(a, std::min(b, half), breaks, area, half, OpeningAt::End);
           });
}

}  // namespace

double AngleArea(const Engine& engine, const Port& port, double fromDeg, double toDeg)
{
    if (OpensFromBelow(port.kind)) {
        return InletAngleArea(engine, port, fromDeg, toDeg);
    }
    const double edge = EdgeOf(engine, port);
    const PortShape shape = ShapeOf(engine, port);
    const double opens = port.edge.given == UpperEdge::Given::Timing ? 180.0 - port.edge.value / 2
                                                                     : CrankAngleAtDrop(engine, edge - engine.deck);
    // Depths are taken from the crown's position at the opening itself, so the
    // open depth is exactly 0 there and grows from it: an edge a rounding
    // error off would put a kink a hair inside the first piece, which the
    // quadrature would chase to its depth limit.
    const double dropAtOpening = PistonDrop(engine, opens);
    // The open area is a smooth function of the angle between these: where the
    // port opens, where its corners are passed, where the crown passes its
    // lower edge, and BDC.
    std::vector<double> breaks = {opens, 180.0};
    for (double depth : {TopCornerEnd(shape), shape.height.value_or(-1.0), BottomCornerStart(shape).value_or(-1.0)}) {
        if (depth > 0 && dropAtOpening + depth < engine.stroke) {
            breaks.push_back(CrankAngleAtDrop(engine, dropAtOpening + depth));
        }
    }
    // The port is symmetric about BDC; fold the range onto the down stroke.
    auto area = [&](double theta) {
        const double down = theta <= 180.0 ? theta : 360.0 - theta;
        return OpenArea(shape, PistonDrop(engine, down) - dropAtOpening);
    };
    // The up stroke is the mirror image of the down stroke.
    return port.count * OverBothHalves(fromDeg, toDeg, [&](double a, double b) {
               return IntegratePieces(a, b, breaks, area, opens, OpeningAt::Start);
           });
}

double PortOpenArea(const Engine& engine, const Port& port, double crankDeg)
{
    const double edge = EdgeOf(engine, port);
    const double drop = PistonDrop(engine, FromTdc(crankDeg));
    const double depth = OpensFromBelow(port.kind) ? edge - drop : drop + engine.deck - edge;
    return port.count * OpenArea(ShapeOf(engine, port), depth);
}

double HalfOpeningDeg(PortKind kind, double timingDeg)
{
    const double widest = OpensFromBelow(kind) ? 360.0 : 180.0;
    return (OpensAt(kind, timingDeg) + widest) / 2;
}

AreaSample AreaAt(const Plan& plan, double crankDeg)
{
    AreaSample s{crankDeg, 0, 0, 0};
    for (const Port& port : plan.ports) {
        const double area = PortOpenArea(plan.engine, port, crankDeg);
        switch (port.kind) {
        case PortKind::Exhaust: s.exhaustMm2 += area; break;
        case PortKind::Transfer: s.transferMm2 += area; break;
        case PortKind::Inlet: s.inletMm2 += area; break;
        }
    }
    return s;
}

std::vector<AreaSample> AreaCurve(const Plan& plan, int steps)
{
    std::vector<AreaSample> samples;
    samples.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        samples.push_back(AreaAt(plan, 360.0 * i / steps));
    }
    return samples;
}

double GasketForTiming(const Engine& engine, const Port& port, double wantedTimingDeg)
{
    if (OpensFromBelow(port.kind)) {
        // The gasket lifts the lower edge towards the skirt: t = 2·θ(x₀ − g).
        return EdgeOf(engine, port) - PistonDrop(engine, wantedTimingDeg / 2);
    }
    // The edge stays where it is in the cylinder; the gasket moves the
    // reference, and with it the deck, so that h = x(θo) + D + g.
    return EdgeOf(engine, port) - PistonDrop(engine, 180.0 - wantedTimingDeg / 2) - engine.deck;
}

namespace {

// A cylinder's ports come in pairs, left and right, each its own row: ports
// that open alike share one integration. The same inputs give the same
// bits, so a shared figure is the figure each would have had.
class AngleAreas {
public:
    explicit AngleAreas(const Engine& engine) : engine_(engine) {}

    double Of(const Port& port, double fromDeg, double toDeg)
    {
        for (const Known& known : known_) {
            if (OpensAlike(known.port, port) && known.fromDeg == fromDeg && known.toDeg == toDeg) {
                return port.count * known.ofOne;
            }
        }
        Port one = port;
        one.count = 1;
        const double ofOne = AngleArea(engine_, one, fromDeg, toDeg);
        known_.push_back({one, fromDeg, toDeg, ofOne});
        return port.count * ofOne;
    }

private:
    struct Known {
        Port port;
        double fromDeg;
        double toDeg;
        double ofOne;
    };

    static bool OpensAlike(const Port& a, const Port& b)
    {
        return a.kind == b.kind && a.edge.given == b.edge.given && a.edge.value == b.edge.value && a.width == b.width &&
               a.cornerRadius == b.cornerRadius && a.bottom == b.bottom;
    }

    const Engine& engine_;
    std::vector<Known> known_;
};

}  // namespace

bool HasInlet(const PlanFigures& figures)
{
    return std::any_of(figures.ports.begin(), figures.ports.end(),
                       [](const PortFigures& p) { return p.kind == PortKind::Inlet; });
}

std::optional<std::size_t> IndexOfPort(const PlanFigures& figures, const std::string& name)
{
    const auto found = std::find_if(figures.ports.begin(), figures.ports.end(),
                                    [&](const PortFigures& p) { return p.name == name; });
    if (found == figures.ports.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - figures.ports.begin());
}

PlanFigures EvaluatePlan(const Plan& plan, const PlanQuestions& questions)
{
    const Asked asked = AskedOf(plan, questions);
    CheckQuestions(plan, questions, asked);
    Engine engine = plan.engine;
    if (questions.rpm) {
        engine.rpm = *questions.rpm;
    }
    const double swept = SweptVolume(engine);
    const double secondsPerDegree = SecondsPerDegree(engine);
    // mm²·s per mm³ is s/mm; a thousand of them make s/m.
    auto sta = [&](double angleArea) { return angleArea * secondsPerDegree / swept * 1000.0; };

    PlanFigures figures{};
    figures.sweptVolumeCm3 = swept / 1000.0;
    AngleAreas angleAreas(engine);
    double exhaustAngleArea = 0;
    double transferAngleArea = 0;
    double inletAngleArea = 0;
    // Jennings' measure per group, as area × degrees open: the same units as
    // an angle-area, so that one conversion serves both.
    double exhaustJennings = 0;
    double transferJennings = 0;
    double inletJennings = 0;
    double firstExhaust = std::numeric_limits<double>::infinity();
    double firstTransfer = std::numeric_limits<double>::infinity();
    for (std::size_t index = 0; index < plan.ports.size(); ++index) {
        const Port& port = plan.ports[index];
        PortFigures f{};
        f.name = port.name;
        f.kind = port.kind;
        const bool inlet = OpensFromBelow(port.kind);
        f.edgeMm = EdgeOf(engine, port);
        f.timingDeg = TimingOf(engine, port);
        f.opensDeg = OpensAt(port.kind, f.timingDeg);
        f.closesDeg = ClosesAt(port.kind, f.timingDeg);
        f.openTimeMs = f.timingDeg * secondsPerDegree * 1000.0;
        // An inlet's open period runs through TDC: the whole turn holds it.
        f.angleAreaMm2Deg = inlet ? angleAreas.Of(port, 0, 360) : angleAreas.Of(port, f.opensDeg, f.closesDeg);
        f.timeAreaMm2S = f.angleAreaMm2Deg * secondsPerDegree;
        f.staSPerM = sta(f.angleAreaMm2Deg);
        const double jennings = PortOpenArea(engine, port, HalfOpeningDeg(port.kind, f.timingDeg)) * f.timingDeg;
        if (asked.gasket) {
            Engine raised = engine;
            raised.deck += *asked.gasket;
            // An inlet's edges rise with the cylinder towards the skirt at TDC.
            f.timingWithGasketDeg = inlet ? TimingAtEdge(engine, port.kind, f.edgeMm - *asked.gasket)
                                          : TimingForEdge(raised, f.edgeMm);
        }
        if (const std::optional<double> wanted = asked.wanted[index]) {
            f.wantedTimingDeg = *wanted;
            // Negative moves the edge up, for an inlet's lower edge as for an upper one.
            f.fileMm = EdgeAtTiming(engine, port.kind, *wanted) - f.edgeMm;
            if (const double gasket = GasketForTiming(engine, port, *wanted); !ClosesSquish(plan, gasket)) {
                f.gasketMm = gasket;
            }
        }
        switch (port.kind) {
        case PortKind::Exhaust:
            exhaustAngleArea += f.angleAreaMm2Deg;
            exhaustJennings += jennings;
            firstExhaust = std::min(firstExhaust, f.opensDeg);
            break;
        case PortKind::Transfer:
            transferAngleArea += f.angleAreaMm2Deg;
            transferJennings += jennings;
            firstTransfer = std::min(firstTransfer, f.opensDeg);
            break;
        case PortKind::Inlet:
            inletAngleArea += f.angleAreaMm2Deg;
            inletJennings += jennings;
            break;
        }
        figures.ports.push_back(std::move(f));
    }
    figures.exhaustStaSPerM = sta(exhaustAngleArea);
    figures.transferStaSPerM = sta(transferAngleArea);
    figures.inletStaSPerM = sta(inletAngleArea);
    figures.exhaustJenningsSPerM = sta(exhaustJennings);
    figures.transferJenningsSPerM = sta(transferJennings);
    figures.inletJenningsSPerM = sta(inletJennings);
    if (firstExhaust < 360.0 && firstTransfer < 360.0) {
        BlowdownFigures b{};
        b.deg = firstTransfer - firstExhaust;
        b.ms = b.deg * secondsPerDegree * 1000.0;
        for (const Port& port : plan.ports) {
            if (port.kind == PortKind::Exhaust && b.deg > 0) {
                b.angleAreaMm2Deg += angleAreas.Of(port, firstExhaust, firstTransfer);
            }
        }
        b.staSPerM = sta(b.angleAreaMm2Deg);
        figures.blowdown = b;
    }
    if (asked.gasket) {
        figures.deckWithGasketMm = engine.deck + *asked.gasket;
    }
    CheckFinite(figures);
    return figures;
}

std::optional<PlanProblem> GasketProblem(const Plan& plan, double gasketMm)
{
    const double g = gasketMm;
    if (ClosesSquish(plan, g)) {
        return FieldProblem("gasket_change_mm", Rule::GasketClosesSquish, 0, *plan.head->squishClearanceMm);
    }
    // The edges stay in the cylinder; the crown's TDC and BDC move down by g.
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const Port& port = plan.ports[i];
        Rule broken;
        if (OpensFromBelow(port.kind)) {
            // The cylinder, and the inlet's lower edge with it, rises towards the skirt.
            const double travel = EdgeOf(plan.engine, port) - g;
            if (travel > 0 && travel < plan.engine.stroke) {
                continue;
            }
            broken = travel > 0 ? Rule::GasketInletNeverCloses : Rule::GasketInletNeverOpens;
        } else {
            const double drop = EdgeOf(plan.engine, port) - plan.engine.deck - g;
            if (drop > 0 && drop < plan.engine.stroke) {
                continue;
            }
            broken = drop > 0 ? Rule::GasketNeverOpens : Rule::GasketNeverCloses;
        }
        PlanProblem problem = FieldProblem("gasket_change_mm", broken, 0, 0, port.name);
        problem.otherPort = i;
        return problem;
    }
    return std::nullopt;
}

}  // namespace portcalc::plan
