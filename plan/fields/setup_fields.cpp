// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setup_fields.h"

#include "errors.h"
#include "number_format.h"

namespace portcalc::plan {
namespace {

Words W(const char* source) { return {"EngineParts", source}; }

const std::vector<SetupField> kSetupFields = {
    {SetupFieldId::HeadVolume, "head.volume_cm3", W(QT_TRANSLATE_NOOP("EngineParts", "Head volume cm³")),
     W(QT_TRANSLATE_NOOP("EngineParts", "The volume above the crown at TDC, measured to the plug hole, squish gap "
                                        "included; or give the trapped CR")),
     false, "--head-volume"},
    {SetupFieldId::TrappedCr, "head.trapped_cr", W(QT_TRANSLATE_NOOP("EngineParts", "Trapped CR")),
     W(QT_TRANSLATE_NOOP("EngineParts", "The trapped compression ratio the head should give, counted from the "
                                        "exhaust's top edge; the head volume follows")),
     false, "--trapped-cr"},
    {SetupFieldId::SquishAreaRatio, "head.squish_area_ratio", W(QT_TRANSLATE_NOOP("EngineParts", "Squish area ratio")),
     W(QT_TRANSLATE_NOOP("EngineParts", "The squish band's area over the bore's, between 0 and 1")), false, "--squish-area-ratio"},
    {SetupFieldId::SquishClearance, "head.squish_clearance_mm", W(QT_TRANSLATE_NOOP("EngineParts", "Squish clearance %1")),
     W(QT_TRANSLATE_NOOP("EngineParts", "Crown to squish band at TDC")), false, "--squish-clearance"},
    {SetupFieldId::CrankcaseVolume, "head.crankcase_volume_cm3",
     W(QT_TRANSLATE_NOOP("EngineParts", "Crankcase volume cm³")),
     W(QT_TRANSLATE_NOOP("EngineParts", "The crankcase with the piston at BDC: the crankcase compression ratio")),
     false, "--crankcase-volume"},
    {SetupFieldId::HeaderDiameter, "pipe.header_diameter_mm", W(QT_TRANSLATE_NOOP("EngineParts", "Header diameter %1")),
     W(QT_TRANSLATE_NOOP("EngineParts", "Empty: 1.15 × the open area of the exhaust ports at BDC")), true, "--header-diameter"},
    {SetupFieldId::DiffuserHalfAngle, "pipe.diffuser_half_angle_deg",
     W(QT_TRANSLATE_NOOP("EngineParts", "Diffuser half-angle °")),
     W(QT_TRANSLATE_NOOP("EngineParts", "Wall to axis; Jennings' 8° included taper is 4")), true, "--diffuser-half-angle"},
    {SetupFieldId::BaffleHalfAngle, "pipe.baffle_half_angle_deg", W(QT_TRANSLATE_NOOP("EngineParts", "Baffle half-angle °")),
     W(QT_TRANSLATE_NOOP("EngineParts", "Wall to axis; 10 is a starting point")), true, "--baffle-half-angle"},
    {SetupFieldId::GasTemperature, "pipe.gas_temperature_c", W(QT_TRANSLATE_NOOP("EngineParts", "Gas temperature °C")),
     W(QT_TRANSLATE_NOOP("EngineParts", "Empty: Jennings' wave at 1,700 ft/s; given: the wave at √(1.4 · 287 · T), "
                                        "T in kelvin")),
     true, "--gas-temperature"},
    {SetupFieldId::WeldAllowance, "pipe.weld_allowance_mm", W(QT_TRANSLATE_NOOP("EngineParts", "Weld allowance %1")),
     W(QT_TRANSLATE_NOOP("EngineParts", "A strip along one straight edge of each cone's flat pattern, to lap or "
                                        "weld; empty: none")),
     true, "--weld-allowance"},
};

std::optional<double>* OptionalOf(HeadSetup& head, SetupFieldId id)
{
    switch (id) {
    case SetupFieldId::HeadVolume: return &head.volumeCm3;
    case SetupFieldId::TrappedCr: return &head.trappedCr;
    case SetupFieldId::SquishAreaRatio: return &head.squishAreaRatio;
    case SetupFieldId::SquishClearance: return &head.squishClearanceMm;
    case SetupFieldId::CrankcaseVolume: return &head.crankcaseVolumeCm3;
    default: return nullptr;
    }
}

bool Empty(const HeadSetup& h)
{
    return !h.volumeCm3 && !h.trappedCr && !h.squishAreaRatio && !h.squishClearanceMm && !h.crankcaseVolumeCm3;
}

}  // namespace

const std::vector<SetupField>& SetupFields() { return kSetupFields; }

const SetupField& SetupFieldOf(SetupFieldId id) { return kSetupFields.at(static_cast<std::size_t>(id)); }

std::string SetupLabelText(const SetupField& field, const Translator& translate, LengthUnit unit)
{
    return FillMarks(translate(field.label.context, field.label.source), {std::string(UnitSymbol(unit))});
}

std::string SetupFieldText(const Plan& plan, SetupFieldId id, calc::DecimalSeparator separator)
{
    // A thousandth of a millimetre, of a cm³, of a degree: finer than the bench works.
    constexpr int kEditableDecimals = 3;
    const LengthUnit unit = IsLengthKey(SetupFieldOf(id).key) ? plan.lengthUnit : LengthUnit::Mm;
    const auto show = [&](const std::optional<double>& value) {
        return value ? EditableNumber(ToUnit(*value, unit), LengthDecimals(kEditableDecimals, unit), separator)
                     : std::string();
    };
    if (id <= SetupFieldId::CrankcaseVolume) {
        HeadSetup head = plan.head ? *plan.head : HeadSetup{};
        return show(*OptionalOf(head, id));
    }
    const PipeSetup pipe = plan.pipe ? *plan.pipe : PipeSetup{};
    switch (id) {
    case SetupFieldId::HeaderDiameter: return show(pipe.headerDiameterMm);
    case SetupFieldId::DiffuserHalfAngle: return show(pipe.diffuserHalfAngleDeg);
    case SetupFieldId::BaffleHalfAngle: return show(pipe.baffleHalfAngleDeg);
    case SetupFieldId::GasTemperature: return show(pipe.gasTemperatureC);
    case SetupFieldId::WeldAllowance:
        return pipe.weldAllowanceMm > 0 ? show(pipe.weldAllowanceMm) : std::string();
    default: return {};
    }
}

std::optional<PlanProblem> ReadSetupField(Plan& plan, SetupFieldId id, const std::string& typed,
                                          calc::DecimalSeparator separator)
{
    std::optional<double> value;
    if (typed.find_first_not_of(" \t") != std::string::npos) {
        try {
            value = calc::NarrowToDouble(calc::TextToNumber(typed, separator));
        } catch (const calc::Exception&) {
            PlanProblem p{std::nullopt, SetupFieldOf(id).key, Rule::NotANumber, 0, 0, std::nullopt, {}, typed, separator};
            return p;
        }
        if (IsLengthKey(SetupFieldOf(id).key)) {
            value = FromUnit(*value, plan.lengthUnit);
        }
    }
    if (id <= SetupFieldId::CrankcaseVolume) {
        HeadSetup head = plan.head ? *plan.head : HeadSetup{};
        *OptionalOf(head, id) = value;
        if (value && id == SetupFieldId::HeadVolume) {
            head.trappedCr.reset();
        } else if (value && id == SetupFieldId::TrappedCr) {
            head.volumeCm3.reset();
        }
        plan.head = Empty(head) ? std::nullopt : std::optional<HeadSetup>(head);
        return std::nullopt;
    }
    PipeSetup pipe = plan.pipe ? *plan.pipe : PipeSetup{};
    switch (id) {
    case SetupFieldId::HeaderDiameter: pipe.headerDiameterMm = value; break;
    case SetupFieldId::DiffuserHalfAngle: pipe.diffuserHalfAngleDeg = value.value_or(kDefaultDiffuserHalfAngleDeg); break;
    case SetupFieldId::BaffleHalfAngle: pipe.baffleHalfAngleDeg = value.value_or(kDefaultBaffleHalfAngleDeg); break;
    case SetupFieldId::GasTemperature:
        pipe.gasTemperatureC = value;
        pipe.method = value ? PipeMethod::GasTemperature : PipeMethod::Jennings;
        break;
    case SetupFieldId::WeldAllowance: pipe.weldAllowanceMm = value.value_or(0); break;
    default: break;
    }
    plan.pipe = pipe;
    return std::nullopt;
}

}  // namespace portcalc::plan
