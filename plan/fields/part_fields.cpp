// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "part_fields.h"

#include <stdexcept>

namespace portcalc::plan {
namespace {

std::optional<double>* HeadValue(HeadSetup& head, FieldId id)
{
    switch (id) {
    case FieldId::HeadVolume: return &head.volumeCm3;
    case FieldId::TrappedCr: return &head.trappedCr;
    case FieldId::SquishAreaRatio: return &head.squishAreaRatio;
    case FieldId::SquishClearance: return &head.squishClearanceMm;
    case FieldId::CrankcaseVolume: return &head.crankcaseVolumeCm3;
    default: return nullptr;
    }
}

bool Empty(const HeadSetup& h)
{
    return !h.volumeCm3 && !h.trappedCr && !h.squishAreaRatio && !h.squishClearanceMm && !h.crankcaseVolumeCm3;
}

}  // namespace

std::optional<double> PartValue(const Plan& plan, FieldId id)
{
    HeadSetup head = plan.head ? *plan.head : HeadSetup{};
    if (const std::optional<double>* value = HeadValue(head, id)) {
        return *value;
    }
    const PipeSetup pipe = plan.pipe ? *plan.pipe : PipeSetup{};
    switch (id) {
    case FieldId::HeaderDiameter: return pipe.headerDiameterMm;
    case FieldId::DiffuserHalfAngle: return pipe.diffuserHalfAngleDeg;
    case FieldId::BaffleHalfAngle: return pipe.baffleHalfAngleDeg;
    case FieldId::GasTemperature: return pipe.gasTemperatureC;
    case FieldId::WeldAllowance:
        return pipe.weldAllowanceMm > 0 ? std::optional<double>(pipe.weldAllowanceMm) : std::nullopt;
    default: throw std::logic_error("a field of neither the head nor the pipe");
    }
}

void SetPartValue(Plan& plan, FieldId id, std::optional<double> value)
{
    HeadSetup head = plan.head ? *plan.head : HeadSetup{};
    if (std::optional<double>* field = HeadValue(head, id)) {
        *field = value;
        if (value && id == FieldId::HeadVolume) {
            head.trappedCr.reset();
        } else if (value && id == FieldId::TrappedCr) {
            head.volumeCm3.reset();
        }
        plan.head = Empty(head) ? std::nullopt : std::optional<HeadSetup>(head);
        return;
    }
    PipeSetup pipe = plan.pipe ? *plan.pipe : PipeSetup{};
    switch (id) {
    case FieldId::HeaderDiameter: pipe.headerDiameterMm = value; break;
    case FieldId::DiffuserHalfAngle: pipe.diffuserHalfAngleDeg = value.value_or(kDefaultDiffuserHalfAngleDeg); break;
    case FieldId::BaffleHalfAngle: pipe.baffleHalfAngleDeg = value.value_or(kDefaultBaffleHalfAngleDeg); break;
    case FieldId::GasTemperature:
        pipe.gasTemperatureC = value;
        pipe.method = value ? PipeMethod::GasTemperature : PipeMethod::Jennings;
        break;
    case FieldId::WeldAllowance: pipe.weldAllowanceMm = value.value_or(0); break;
    default: throw std::logic_error("a field of neither the head nor the pipe");
    }
    plan.pipe = pipe;
}

}  // namespace portcalc::plan
