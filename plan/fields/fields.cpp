// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fields.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "errors.h"
#include "number_format.h"
#include "part_fields.h"
#include "plan_edits.h"

namespace portcalc::plan {
namespace {

constexpr Words kNoUnit{nullptr, nullptr};
constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr Words kMm{"PlanWindow", "mm"};
// The head's and the pipe's texts are filed with their page's.
constexpr Words Part(const char* source) { return {"EngineParts", source}; }
// The names of ports added to a plan, in the user's language.
const char* const kPortNumber = QT_TRANSLATE_NOOP("PlanWindow", "Port %1");
const char* const kCopySuffix = QT_TRANSLATE_NOOP("PlanWindow", " copy");

// The engine's texts are filed with the window's, the ports' with the table's.
const std::vector<Field> kFields = {
    {FieldId::PlanName, FieldOwner::Plan, "name", {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "Plan na&me")}, kNoUnit,
     {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "The name of the cylinder: it titles the report")},
     FieldReading::Text},
    {FieldId::Bore, FieldOwner::Engine, "bore_mm", {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "&Bore")}, kMm,
     {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "Cylinder bore")}, FieldReading::Number, 0, {.engine = &Engine::bore}, ColumnPlace::AfterFigures, "--bore"},
    {FieldId::Stroke, FieldOwner::Engine, "stroke_mm", {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "&Stroke")}, kMm,
     {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "Piston stroke")}, FieldReading::Number, 0, {.engine = &Engine::stroke}, ColumnPlace::AfterFigures, "--stroke"},
    {FieldId::Rod, FieldOwner::Engine, "rod_mm", {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "Con-&rod")}, kMm,
     {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "Con-rod length, centre to centre")}, FieldReading::Number, 0,
     {.engine = &Engine::rod}, ColumnPlace::AfterFigures, "--rod"},
    {FieldId::Deck, FieldOwner::Engine, "deck_mm", {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "&Deck height")}, kMm,
     {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "From the cylinder's top face down to the piston crown at TDC; "
                                                    "negative when the crown stands above it")},
     FieldReading::Number, 0, {.engine = &Engine::deck}, ColumnPlace::AfterFigures, "--deck"},
    {FieldId::Rpm, FieldOwner::Engine, "rpm", {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "Engine s&peed")},
     {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "rpm")},
     {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "For open times, time-areas and STA")}, FieldReading::Number, 0,
     {.engine = &Engine::rpm}, ColumnPlace::AfterFigures, "--rpm"},
    {FieldId::Skirt, FieldOwner::Engine, "skirt_mm", {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "S&kirt length")}, kMm,
     {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "From the piston crown down to the skirt's lower edge; empty: "
                                                    "not known. The port map needs it to draw a piston-port inlet")},
     FieldReading::OptionalNumber, 0, {.optionalOfEngine = &Engine::skirt}, ColumnPlace::AfterFigures, "--skirt"},
    {FieldId::GasketChange, FieldOwner::Plan, "gasket_change_mm",
     {"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "Base &gasket change")}, kMm,
     {"PlanWindow",
      QT_TRANSLATE_NOOP("PlanWindow", "A thicker gasket (positive) lifts the cylinder: every port's new timing is shown")},
     FieldReading::OptionalNumber, 0, {}, ColumnPlace::AfterFigures, "--gasket"},

    {FieldId::PortName, FieldOwner::Port, "name", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Port")}, kNoUnit,
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "The port's name, unique in the plan")}, FieldReading::Name, 0, {}, ColumnPlace::BeforeFigures},
    {FieldId::Kind, FieldOwner::Port, "kind", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Kind")}, kNoUnit,
     {"PlanColumns",
      QT_TRANSLATE_NOOP("PlanColumns", "Exhaust (also an auxiliary exhaust), transfer (also a boost port) or inlet (piston-port intake)")},
     FieldReading::Kind, 0, {}, ColumnPlace::BeforeFigures},
    {FieldId::Timing, FieldOwner::Port, "timing_deg", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Timing °")}, kNoUnit,
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Degrees of crank rotation the port stays open, symmetric about BDC")},
     FieldReading::Number, 2, {}, ColumnPlace::BeforeFigures},
    {FieldId::Edge, FieldOwner::Port, "edge_mm", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Edge %1")}, kNoUnit,
     {"PlanColumns",
      QT_TRANSLATE_NOOP("PlanColumns", "The upper edge below the cylinder's top face (the reference); an "
                                        "inlet's lower edge below the skirt at TDC")},
     FieldReading::Number, 3, {}, ColumnPlace::BeforeFigures},
    {FieldId::Width, FieldOwner::Port, "width_mm", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Width %1")}, kNoUnit,
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Chordal width, measured across the bore")},
     FieldReading::Number, 2,
     {.port = &Port::width, .newPort = 14, .bounds = Bounds{Rule::LengthRange, kMinLengthMm, kMaxLengthMm}}, ColumnPlace::BeforeFigures},
    {FieldId::CornerRadius, FieldOwner::Port, "corner_radius_mm", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Corner R %1")},
     kNoUnit, {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Radius of the top corners, at most half the width")},
     FieldReading::Number, 2,
     {.port = &Port::cornerRadius, .absent = 0.0, .newPort = 2, .bounds = Bounds{Rule::CornerRadiusNegative, 0, kInfinity}},
     ColumnPlace::BeforeFigures},
    {FieldId::Count, FieldOwner::Port, "count", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Count")}, kNoUnit,
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "How many identical ports: 2 for a pair")},
     FieldReading::WholeNumber, 0, {}, ColumnPlace::BeforeFigures},
    {FieldId::Bottom, FieldOwner::Port, "bottom_mm", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Lower edge %1")}, kNoUnit,
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "The lower edge below the reference; empty: below anything "
                                                      "the crown uncovers. An inlet's upper edge, below the skirt at TDC")},
     FieldReading::OptionalNumber, 3,
     {.optionalOfPort = &Port::bottom, .bounds = Bounds{Rule::SignedLengthRange, -kMaxLengthMm, kMaxLengthMm}}, ColumnPlace::BeforeFigures},
    {FieldId::WantedTiming, FieldOwner::Port, "wanted_timing_deg", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Wanted °")},
     kNoUnit,
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "The timing aimed at, in degrees: File says how to get there")},
     FieldReading::OptionalNumber, 2,
     {.optionalOfPort = &Port::wantedTiming, .bounds = Bounds{Rule::TimingRange, 0, 360, true}}, ColumnPlace::BeforeFigures},
    {FieldId::Place, FieldOwner::Port, "place_deg", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Place °")}, kNoUnit,
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Where the port's centre sits around the bore, degrees from the "
                                                      "middle of the exhaust side; a pair sits at ± this angle. Empty: "
                                                      "the port map lays it out by kind")},
     FieldReading::OptionalNumber, 1,
     {.optionalOfPort = &Port::placeDeg, .bounds = Bounds{Rule::PlaceRange, -kMaxPlaceDeg, kMaxPlaceDeg}}},
    // The shape as cut; a profile without them holds the plain window.
    {FieldId::LowerCornerRadius, FieldOwner::Port, "lower_corner_radius_mm",
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Lower R %1")}, kNoUnit,
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Radius of the corners at the window's far edge (an exhaust's "
                                                      "or transfer's lower edge, an inlet's upper edge); it needs that "
                                                      "edge")},
     FieldReading::Number, 2,
     {.port = &Port::lowerCornerRadius,
      .absent = 0.0,
      .newPort = 0,
      .bounds = Bounds{Rule::CornerRadiusNegative, 0, kInfinity},
      .omittedWhenAbsent = true}},
    {FieldId::Bridge, FieldOwner::Port, "bridge_mm", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Bridge %1")},
     kNoUnit,
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Width of a bridge down the middle of the window, splitting it "
                                                      "into two windows with the same corners; 0: none")},
     FieldReading::Number, 2,
     {.port = &Port::bridge,
      .absent = 0.0,
      .newPort = 0,
      .bounds = Bounds{Rule::CornerRadiusNegative, 0, kInfinity},
      .omittedWhenAbsent = true}},
    {FieldId::Upsweep, FieldOwner::Port, "upsweep_deg", {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Upsweep °")},
     kNoUnit,
     {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "The port's angle upward from square to the bore: the open "
                                                      "area counts times its cosine, the area square to the gas's "
                                                      "path")},
     FieldReading::Number, 1, {.port = &Port::upsweepDeg, .absent = 0.0, .newPort = 0, .omittedWhenAbsent = true}},

    // The head's and the pipe's: their labels hold their units.
    {FieldId::HeadVolume, FieldOwner::Head, "head.volume_cm3", Part(QT_TRANSLATE_NOOP("EngineParts", "Head volume cm³")),
     kNoUnit,
     Part(QT_TRANSLATE_NOOP("EngineParts", "The volume above the crown at TDC, measured to the plug hole, squish gap "
                                           "included; or give the trapped CR")),
     FieldReading::PartNumber, 0, {}, ColumnPlace::AfterFigures, "--head-volume"},
    {FieldId::TrappedCr, FieldOwner::Head, "head.trapped_cr", Part(QT_TRANSLATE_NOOP("EngineParts", "Trapped CR")), kNoUnit,
     Part(QT_TRANSLATE_NOOP("EngineParts", "The trapped compression ratio the head should give, counted from the "
                                           "exhaust's top edge; the head volume follows")),
     FieldReading::PartNumber, 0, {}, ColumnPlace::AfterFigures, "--trapped-cr"},
    {FieldId::SquishAreaRatio, FieldOwner::Head, "head.squish_area_ratio",
     Part(QT_TRANSLATE_NOOP("EngineParts", "Squish area ratio")), kNoUnit,
     Part(QT_TRANSLATE_NOOP("EngineParts", "The squish band's area over the bore's, between 0 and 1")),
     FieldReading::PartNumber, 0, {}, ColumnPlace::AfterFigures, "--squish-area-ratio"},
    {FieldId::SquishClearance, FieldOwner::Head, "head.squish_clearance_mm",
     Part(QT_TRANSLATE_NOOP("EngineParts", "Squish clearance %1")), kNoUnit,
     Part(QT_TRANSLATE_NOOP("EngineParts", "Crown to squish band at TDC")), FieldReading::PartNumber, 0, {},
     ColumnPlace::AfterFigures, "--squish-clearance"},
    {FieldId::CrankcaseVolume, FieldOwner::Head, "head.crankcase_volume_cm3",
     Part(QT_TRANSLATE_NOOP("EngineParts", "Crankcase volume cm³")), kNoUnit,
     Part(QT_TRANSLATE_NOOP("EngineParts", "The crankcase with the piston at BDC: the crankcase compression ratio")),
     FieldReading::PartNumber, 0, {}, ColumnPlace::AfterFigures, "--crankcase-volume"},
    {FieldId::HeaderDiameter, FieldOwner::Pipe, "pipe.header_diameter_mm",
     Part(QT_TRANSLATE_NOOP("EngineParts", "Header diameter %1")), kNoUnit,
     Part(QT_TRANSLATE_NOOP("EngineParts", "Empty: 1.15 × the open area of the exhaust ports at BDC")),
     FieldReading::PartNumber, 0, {}, ColumnPlace::AfterFigures, "--header-diameter"},
    {FieldId::DiffuserHalfAngle, FieldOwner::Pipe, "pipe.diffuser_half_angle_deg",
     Part(QT_TRANSLATE_NOOP("EngineParts", "Diffuser half-angle °")), kNoUnit,
     Part(QT_TRANSLATE_NOOP("EngineParts", "Wall to axis; Jennings' 8° included taper is 4")), FieldReading::PartNumber,
     0, {}, ColumnPlace::AfterFigures, "--diffuser-half-angle"},
    {FieldId::BaffleHalfAngle, FieldOwner::Pipe, "pipe.baffle_half_angle_deg",
     Part(QT_TRANSLATE_NOOP("EngineParts", "Baffle half-angle °")), kNoUnit,
     Part(QT_TRANSLATE_NOOP("EngineParts", "Wall to axis; 10 is a starting point")), FieldReading::PartNumber, 0, {},
     ColumnPlace::AfterFigures, "--baffle-half-angle"},
    {FieldId::GasTemperature, FieldOwner::Pipe, "pipe.gas_temperature_c",
     Part(QT_TRANSLATE_NOOP("EngineParts", "Gas temperature °C")), kNoUnit,
     Part(QT_TRANSLATE_NOOP("EngineParts", "Empty: Jennings' wave at 1,700 ft/s; given: the wave at √(1.4 · 287 · T), "
                                           "T in kelvin")),
     FieldReading::PartNumber, 0, {}, ColumnPlace::AfterFigures, "--gas-temperature"},
    {FieldId::WeldAllowance, FieldOwner::Pipe, "pipe.weld_allowance_mm",
     Part(QT_TRANSLATE_NOOP("EngineParts", "Weld allowance %1")), kNoUnit,
     Part(QT_TRANSLATE_NOOP("EngineParts", "A strip along one straight edge of each cone's flat pattern, to lap or "
                                           "weld; empty: none")),
     FieldReading::PartNumber, 0, {}, ColumnPlace::AfterFigures, "--weld-allowance"},
};

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

const std::vector<Field>& Fields() { return kFields; }

std::vector<const Field*> FieldsOf(FieldOwner owner)
{
    std::vector<const Field*> fields;
    for (const Field& field : kFields) {
        if (field.owner == owner) {
            fields.push_back(&field);
        }
    }
    return fields;
}

bool OfEngine(FieldId id) { return FieldOf(id).owner == FieldOwner::Engine; }

const Field& FieldOf(FieldId id)
{
    for (const Field& field : kFields) {
        if (field.id == id) {
            return field;
        }
    }
    throw std::logic_error("a field that is not described");
}

const Field* FieldByKey(const std::string& key, bool ofPort)
{
    for (const Field& field : kFields) {
        if (field.OfPort() == ofPort && key == field.key) {
            return &field;
        }
    }
    return nullptr;
}

PlanProblem Identified(PlanProblem problem)
{
    if (!problem.field) {
        if (const Field* field = FieldByKey(problem.key, problem.port.has_value())) {
            problem.field = field->id;
        }
    }
    return problem;
}

bool IsLength(const Field& field) { return IsLengthKey(field.key); }

std::string LabelText(const Field& field, const Translator& translate, LengthUnit unit)
{
    return WithoutAccessKey(FillMarks(translate(field.label.context, field.label.source), {std::string(UnitSymbol(unit))}));
}

Phrase LabelPhrase(const Field& field, LengthUnit unit)
{
    Phrase label = Phrase::Of(field.label, {Phrase::Text(std::string(UnitSymbol(unit)))});
    label.withoutAccessKey = true;
    return label;
}

std::string UnitText(const Field& field, const Translator& translate, LengthUnit unit)
{
    if (IsLength(field)) {
        return std::string(UnitSymbol(unit));
    }
    return field.unit.source != nullptr ? translate(field.unit.context, field.unit.source) : std::string();
}

const char* KindKey(PortKind kind)
{
    switch (kind) {
    case PortKind::Exhaust: return QT_TRANSLATE_NOOP("PlanColumns", "exhaust");
    case PortKind::Transfer: return QT_TRANSLATE_NOOP("PlanColumns", "transfer");
    case PortKind::Inlet: return QT_TRANSLATE_NOOP("PlanColumns", "inlet");
    }
    return "";
}

std::string KindWord(PortKind kind, const Translator& translate) { return translate("PlanColumns", KindKey(kind)); }

std::optional<PlanProblem> ReadField(Plan& plan, FieldId id, std::optional<std::size_t> row, const std::string& typed,
                                     calc::DecimalSeparator separator, const Translator& translate)
{
    const Field& field = FieldOf(id);
    Port* port = field.OfPort() ? &plan.ports.at(row.value()) : nullptr;
    const std::optional<std::size_t> at = field.OfPort() ? row : std::nullopt;
    const std::string text = Trimmed(typed);
    auto refuse = [&](Rule rule, double low = 0, double high = 0) {
        PlanProblem problem{at, field.key, rule, low, high, std::nullopt, {}, text, separator};
        problem.field = id;
        return problem;
    };
    std::optional<double> number;
    if (field.reading == FieldReading::Number || field.reading == FieldReading::WholeNumber ||
        ((field.reading == FieldReading::OptionalNumber || field.reading == FieldReading::PartNumber) &&
         !text.empty())) {
        try {
            number = calc::NarrowToDouble(calc::TextToNumber(text, separator));
        } catch (const calc::Exception&) {
            return refuse(Rule::NotANumber);
        }
        if (IsLength(field)) {
            number = FromUnit(*number, plan.lengthUnit);
        }
    }
    switch (field.reading) {
    case FieldReading::Text: plan.name = typed; return std::nullopt;
    case FieldReading::Name:
        if (text.empty()) {
            return refuse(Rule::NameRequired);
        }
        port->name = text;
        return std::nullopt;
    case FieldReading::Kind:
        for (const PortKind kind : kPortKinds) {
            if (text == KindKey(kind) || text == KindWord(kind, translate)) {
                port->kind = kind;
                return std::nullopt;
            }
        }
        return refuse(Rule::KindWord);
    case FieldReading::WholeNumber:
        // Checked before the conversion: a double beyond int's range has no int.
        if (!(std::trunc(*number) == *number && *number >= 1 && *number <= kMaxCount)) {
            return refuse(Rule::CountRange, 1, kMaxCount);
        }
        port->count = static_cast<int>(*number);
        return std::nullopt;
    case FieldReading::OptionalNumber:
        if (id == FieldId::GasketChange) {
            plan.gasketChange = number;
        } else if (field.number.optionalOfEngine != nullptr) {
            plan.engine.*field.number.optionalOfEngine = number;
        } else {
            port->*field.number.optionalOfPort = number;
        }
        return std::nullopt;
    case FieldReading::PartNumber: SetPartValue(plan, id, number); return std::nullopt;
    case FieldReading::Number: break;
    }
    // A port's edge is given as a timing or as a height, never both.
    if (id == FieldId::Timing) {
        port->edge = {UpperEdge::Given::Timing, *number};
    } else if (id == FieldId::Edge) {
        port->edge = {UpperEdge::Given::Height, *number};
    } else if (field.number.engine != nullptr) {
        plan.engine.*field.number.engine = *number;
    } else {
        port->*field.number.port = *number;
    }
    return std::nullopt;
}

Port NewPort(std::string name)
{
    Port port{std::move(name), PortKind::Transfer, {UpperEdge::Given::Timing, 128}, 0, 0, 1, {}, {}, {}};
    for (const Field& field : kFields) {
        if (field.number.port != nullptr) {
            port.*field.number.port = field.number.newPort;
        }
    }
    return port;
}

std::string NewPortName(const Plan& plan, const Translator& translate)
{
    const std::string base = FillMarks(translate("PlanWindow", kPortNumber), {std::to_string(plan.ports.size() + 1)});
    return UniqueName(plan, base);
}

std::string CopyName(const Plan& plan, std::size_t row, const Translator& translate)
{
    return UniqueName(plan, plan.ports.at(row).name + translate("PlanWindow", kCopySuffix));
}

bool IsNumber(const Field& field)
{
    return field.reading == FieldReading::Number || field.reading == FieldReading::OptionalNumber ||
           field.reading == FieldReading::WholeNumber || field.reading == FieldReading::PartNumber;
}

}  // namespace portcalc::plan
