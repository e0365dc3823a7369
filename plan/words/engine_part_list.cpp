// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_part_list.h"

#include "squish_guidance.h"

namespace portcalc::plan {
namespace {

Words Head(const char* source) { return {"EngineParts", source}; }

// A figure as the lists below write it: a length in millimetres with the
// decimals it has in them, or any other figure with its own unit.
struct Figure {
    const char* key;
    Words label;
    double value;
    int decimals;
    const char* unit;  // none: a length
};

std::vector<PartFigure> ForReader(const std::vector<Figure>& figures, const Reader& reader)
{
    std::vector<PartFigure> list;
    for (const Figure& f : figures) {
        if (f.unit == nullptr) {
            list.push_back({f.key, f.label, ToUnit(f.value, reader.unit), reader.Length(f.value, f.decimals),
                            reader.Symbol()});
        } else {
            list.push_back({f.key, f.label, f.value, reader.Number(f.value, f.decimals), f.unit});
        }
    }
    return list;
}

// Heads are measured to a hundredth of a millimetre, pipes cut to a tenth.
constexpr int kHeadDecimals = 2;
constexpr int kPipeDecimals = 1;

}  // namespace

std::vector<PartFigure> HeadFigureList(const HeadFigures& f, const Reader& reader)
{
    std::vector<Figure> list{
        {"geometric_cr", Head(QT_TRANSLATE_NOOP("EngineParts", "Geometric CR")), f.geometricCr, 3, ": 1"},
        {"trapped_cr", Head(QT_TRANSLATE_NOOP("EngineParts", "Trapped CR")), f.trappedCr, 3, ": 1"},
        {"head_volume_cm3", Head(QT_TRANSLATE_NOOP("EngineParts", "Head volume")), f.headVolumeCm3, 3, "cm³"},
        {"swept_volume_cm3", Head(QT_TRANSLATE_NOOP("EngineParts", "Swept volume")), f.sweptVolumeCm3, 3, "cm³"},
        {"trapped_volume_cm3", Head(QT_TRANSLATE_NOOP("EngineParts", "Trapped volume")), f.trappedVolumeCm3, 3, "cm³"},
        {"exhaust_edge", Head(QT_TRANSLATE_NOOP("EngineParts", "Exhaust edge below TDC")),
         f.exhaustTravelMm, kHeadDecimals + 1, nullptr},
        {"exhaust_closes_deg_btdc", Head(QT_TRANSLATE_NOOP("EngineParts", "Exhaust closes, ° before TDC")),
         f.exhaustClosesDegBtdc, 2, "°"},
    };
    if (f.crankcaseCr) {
        list.push_back({"crankcase_cr", Head(QT_TRANSLATE_NOOP("EngineParts", "Crankcase CR")), *f.crankcaseCr, 3, ": 1"});
    }
    if (f.squish) {
        const SquishFigures& s = *f.squish;
        list.insert(list.end(), {
            {"bowl_diameter", Head(QT_TRANSLATE_NOOP("EngineParts", "Bowl diameter")), s.bowlDiameterMm, kHeadDecimals, nullptr},
            {"squish_velocity_max_m_per_s", Head(QT_TRANSLATE_NOOP("EngineParts", "Squish velocity, peak")),
             s.peakVelocityMPerS, 1, "m/s"},
            {"squish_velocity_max_at_deg_btdc", Head(QT_TRANSLATE_NOOP("EngineParts", "Peak, ° before TDC")),
             s.peakAtDegBtdc, 1, "°"},
            {"squish_kinetic_energy_mj", Head(QT_TRANSLATE_NOOP("EngineParts", "Squish kinetic energy")),
             s.kineticEnergyMj, 3, "mJ"},
            {"squish_step_deg", Head(QT_TRANSLATE_NOOP("EngineParts", "Squish worked out every")), s.stepDeg, 3, "°"},
        });
    }
    return ForReader(list, reader);
}

std::vector<PartFigure> PipeFigureList(const PipeFigures& f, const Reader& reader)
{
    std::vector<Figure> list{
        {"tuned_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Tuned length (port to reflection point)")),
         f.tunedLength, kPipeDecimals, nullptr},
        {"header_diameter", Head(QT_TRANSLATE_NOOP("EngineParts", "Header diameter D1")), f.headerDiameter, kPipeDecimals, nullptr},
        {"belly_diameter", Head(QT_TRANSLATE_NOOP("EngineParts", "Belly diameter D2")), f.bellyDiameter, kPipeDecimals, nullptr},
        {"stinger_diameter", Head(QT_TRANSLATE_NOOP("EngineParts", "Stinger diameter D3")), f.stingerDiameter, kPipeDecimals, nullptr},
        {"header_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Header length")), f.headerLength, kPipeDecimals, nullptr},
        {"diffuser_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Diffuser length")), f.diffuserLength, kPipeDecimals, nullptr},
        {"belly_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Belly length")), f.bellyLength, kPipeDecimals, nullptr},
        {"baffle_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Baffle length")), f.baffleLength, kPipeDecimals, nullptr},
        {"stinger_length", Head(QT_TRANSLATE_NOOP("EngineParts", "Stinger length")), f.stingerLength, kPipeDecimals, nullptr},
        {"port_to_baffle", Head(QT_TRANSLATE_NOOP("EngineParts", "Port to baffle")), f.portToBaffle, kPipeDecimals, nullptr},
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
    return ForReader(list, reader);
}

nlohmann::ordered_json HeadJson(const HeadFigures& head, LengthUnit unit)
{
    nlohmann::ordered_json j = {{"unit", UnitSymbol(unit)}};
    for (const PartFigure& figure : HeadFigureList(head, EnglishReader(U'.', unit))) {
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
    for (const PartFigure& figure : PipeFigureList(pipe, EnglishReader(U'.', unit))) {
        j[figure.key] = figure.value;
    }
    return j;
}

}  // namespace portcalc::plan
