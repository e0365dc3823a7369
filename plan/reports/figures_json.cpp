// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figures_json.h"

#include "engine_part_list.h"
#include "engine_parts.h"
#include "plan_columns.h"

namespace portcalc::plan {

nlohmann::ordered_json FiguresJson(const Plan& p, const PlanFigures& f)
{
    using Json = nlohmann::ordered_json;
    Json ports = Json::array();
    for (std::size_t i = 0; i < f.ports.size(); ++i) {
        Json j;
        for (const ColumnId id : FigureColumns(true, true)) {
            const PlanColumn& column = Column(id);
            if (id == ColumnId::Name) {
                j[column.key] = f.ports[i].name;
            } else if (id == ColumnId::Kind) {
                j[column.key] = KindKey(f.ports[i].kind);
            } else if (const auto value = column.Value(p.ports[i], f.ports[i])) {
                j[column.key] = *value;
            }
        }
        ports.push_back(std::move(j));
    }
    Json json;
    json["name"] = p.name;
    json["swept_volume_cm3"] = f.sweptVolumeCm3;
    json["ports"] = std::move(ports);
    json["exhaust"] = {{"sta_s_per_m", f.exhaustStaSPerM}};
    json["transfer"] = {{"sta_s_per_m", f.transferStaSPerM}};
    if (HasInlet(f)) {
        json["inlet"] = {{"sta_s_per_m", f.inletStaSPerM}};
    }
    if (f.blowdown) {
        json["blowdown"] = {{"deg", f.blowdown->deg},
                            {"ms", f.blowdown->ms},
                            {"angle_area_mm2deg", f.blowdown->angleAreaMm2Deg},
                            {"sta_s_per_m", f.blowdown->staSPerM}};
    } else {
        json["blowdown"] = nullptr;
    }
    if (f.deckWithGasketMm) {
        json["deck_with_gasket_mm"] = *f.deckWithGasketMm;
    }
    const EnginePartFigures parts = EvaluateEngineParts(p);
    if (parts.head) {
        json["head"] = HeadJson(*parts.head, LengthUnit::Mm);
    } else if (parts.headProblem) {
        json["head"] = {{"problem", parts.headProblem->Text()}};
    }
    if (parts.pipe && p.pipe) {
        json["pipe"] = PipeJson(*parts.pipe, p.pipe->method, LengthUnit::Mm);
    } else if (parts.pipeProblem) {
        json["pipe"] = {{"problem", parts.pipeProblem->Text()}};
    }
    return json;
}

}  // namespace portcalc::plan
