// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_part_list.h"

#include "setup_fields.h"
#include "squish_guidance.h"

namespace portcalc::plan {
namespace {

Words Head(const char* source) { return {"EngineParts", source}; }

}  // namespace

std::optional<Words> SetupFieldLabel(const std::string& key)
{
    for (const SetupField& field : SetupFields()) {
        if (key == field.key) {
            return field.label;
        }
    }
    return std::nullopt;
}

std::vector<PartFigure> HeadFigureList(const HeadFigures& f, LengthUnit unit)
{
    const std::string u(UnitSymbol(unit));
    const int d = LengthDecimals(unit);
    std::vector<PartFigure> list{
        {"geometric_cr", Head(QT_TRANSLATE_NOOP("EngineParts", "Geometric CR")), f.geometricCr, 3, ": 1"},
        {"trapped_cr", Head(QT_TRANSLATE_NOOP("EngineParts", "Trapped CR")), f.trappedCr, 3, ": 1"},
        {"head_volume_cm3", Head(QT_TRANSLATE_NOOP("EngineParts", "Head volume")), f.headVolumeCm3, 3, "cm³"},
        {"swept_volume_cm3", Head(QT_TRANSLATE_NOOP("EngineParts", "Swept volume")), f.sweptVolumeCm3, 3, "cm³"},
        {"trapped_volume_cm3", Head(QT_TRANSLATE_NOOP("EngineParts", "Trapped volume")), f.trappedVolumeCm3, 3, "cm³"},
        {"exhaust_edge", Head(QT_TRANSLATE_NOOP("EngineParts", "Exhaust edge below TDC")),
         ToUnit(f.exhaustTravelMm, unit), d + 1, u},
        {"exhaust_closes_deg_btdc", Head(QT_TRANSLATE_NOOP("EngineParts", "Exhaust closes, ° before TDC")),
         f.exhaustClosesDegBtdc, 2, "°"},
    };
    if (f.crankcaseCr) {
        list.push_back({"crankcase_cr", Head(QT_TRANSLATE_NOOP("EngineParts", "Crankcase CR")), *f.crankcaseCr, 3, ": 1"});
    }
    if (f.squish) {
        const SquishFigures& s = *f.squish;
        list.insert(list.end(), {
            {"bowl_diameter", Head(QT_TRANSLATE_NOOP("EngineParts", "Bowl diameter")), ToUnit(s.bowlDiameterMm, unit), d, u},
            {"squish_velocity_max_m_per_s", Head(QT_TRANSLATE_NOOP("EngineParts", "Squish velocity, peak")),
             s.peakVelocityMPerS, 1, "m/s"},
            {"squish_velocity_max_at_deg_btdc", Head(QT_TRANSLATE_NOOP("EngineParts", "Peak, ° before TDC")),
             s.peakAtDegBtdc, 1, "°"},
            {"squish_kinetic_energy_mj", Head(QT_TRANSLATE_NOOP("EngineParts", "Squish kinetic energy")),
             s.kineticEnergyMj, 3, "mJ"},
            {"squish_step_deg", Head(QT_TRANSLATE_NOOP("EngineParts", "Squish worked out every")), s.stepDeg, 3, "°"},
        });
    }
    return list;
}

std::vector<PartFigure> PipeFigureList(const PipeFigures& f, LengthUnit unit)
{
    const std::string u(UnitSymbol(unit));
    const int d = LengthDecimals(unit) - 1;  // a pipe is cut to 0.1 mm
    const auto in = [unit](double mm) { return ToUnit(mm, unit); };
    std::vector<PartFigure> list{
        {"tuned_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Tuned length (port to reflection point)")),
         in(f.tunedLength), d, u},
        {"header_diameter", Head(QT_TRANSLATE_NOOP("EngineParts", "Header diameter D1")), in(f.headerDiameter), d, u},
        {"belly_diameter", Head(QT_TRANSLATE_NOOP("EngineParts", "Belly diameter D2")), in(f.bellyDiameter), d, u},
        {"stinger_diameter", Head(QT_TRANSLATE_NOOP("EngineParts", "Stinger diameter D3")), in(f.stingerDiameter), d, u},
        {"header_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Header length")), in(f.headerLength), d, u},
        {"diffuser_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Diffuser length")), in(f.diffuserLength), d, u},
        {"belly_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Belly length")), in(f.bellyLength), d, u},
        {"baffle_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Baffle length")), in(f.baffleLength), d, u},
        {"stinger_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Stinger length")), in(f.stingerLength), d, u},
        {"port_to_baffle", Head(QT_TRANSLATE_NOOP("EngineParts", "Port to baffle")), in(f.portToBaffle), d, u},
        {"diffuser_half_angle_deg", Head(QT_TRANSLATE_NOOP("EngineParts", "Diffuser half-angle")),
         f.diffuserHalfAngleDeg, 2, "°"},
        {"baffle_half_angle_deg", Head(QT_TRANSLATE_NOOP("EngineParts", "Baffle half-angle")), f.baffleHalfAngleDeg,
         2, "°"},
        {"exhaust_duration_deg", Head(QT_TRANSLATE_NOOP("EngineParts", "Exhaust duration")), f.exhaustDurationDeg, 2,
         "°"},
        {"rpm", Head(QT_TRANSLATE_NOOP("EngineParts", "Engine speed")), f.rpm, 0, "rpm"},
        {"wave_speed_m_per_s", Head(QT_TRANSLATE_NOOP("EngineParts", "Wave speed")), f.waveSpeedMPerS, 2, "m/s"},
    };
    if (f.gasTemperatureK) {
        list.push_back(
            {"gas_temperature_k", Head(QT_TRANSLATE_NOOP("EngineParts", "Gas temperature")), *f.gasTemperatureK, 2, "K"});
    }
    return list;
}

nlohmann::ordered_json HeadJson(const HeadFigures& head, LengthUnit unit)
{
    nlohmann::ordered_json j = {{"unit", UnitSymbol(unit)}};
    for (const PartFigure& figure : HeadFigureList(head, unit)) {
        j[figure.key] = figure.value;
    }
    if (head.squish) {
        nlohmann::ordered_json curve = nlohmann::ordered_json::array();
        for (const SquishSample& sample : head.squish->curve) {
            curve.push_back({{"deg_btdc", sample.degBtdc}, {"velocity_m_per_s", sample.velocityMPerS}});
        }
        j["squish_curve"] = std::move(curve);
        j["squish_velocity_guidance"] = SquishGuidanceJson(head.squish->peakVelocityMPerS);
    }
    return j;
}

nlohmann::ordered_json PipeJson(const PipeFigures& pipe, PipeMethod method, LengthUnit unit)
{
    nlohmann::ordered_json j = {{"method", PipeMethodWord(method)},
                                {"unit", UnitSymbol(unit)}};
    for (const PartFigure& figure : PipeFigureList(pipe, unit)) {
        j[figure.key] = figure.value;
    }
    return j;
}

}  // namespace portcalc::plan
