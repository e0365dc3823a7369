// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <emscripten/bind.h>

#include "web_api.h"

// The page calls these by name; each takes and gives JSON text.
EMSCRIPTEN_BINDINGS(portcalc_core)
{
    using namespace portcalc::web;
    emscripten::function("calculate", &Calculate);
    emscripten::function("windowTexts", &WindowTexts);
    emscripten::function("windowLayout", &WindowLayout);
    emscripten::function("fixedText", &FixedText);
    emscripten::function("useGermanTexts", &UseGermanTexts);
    emscripten::function("openPlan", &OpenPlan);
    emscripten::function("planState", &PlanState);
    emscripten::function("editPlan", &EditPlan);
    emscripten::function("changePorts", &ChangePorts);
    emscripten::function("undoPlan", &UndoPlan);
    emscripten::function("planProfileText", &PlanProfileText);
    emscripten::function("markPlanSaved", &MarkPlanSaved);
    emscripten::function("planCsv", &PlanCsvText);
    emscripten::function("planDiagram", &PlanDiagramSvg);
    emscripten::function("areaReadOut", &AreaReadOutAt);
    emscripten::function("planMap", &PlanMapSvg);
    emscripten::function("planMapPrint", &PlanMapPrint);
    emscripten::function("planShopSheet", &PlanShopSheet);
    emscripten::function("planCommands", &PlanCommands);
    emscripten::function("planCommandsEnabled", &PlanCommandsEnabled);
    emscripten::function("planWords", &PlanWords);
    emscripten::function("planWheel", &PlanWheelSvg);
    emscripten::function("planCones", &PlanConesSvg);
    emscripten::function("planSquish", &PlanSquishSvg);
    emscripten::function("mapHit", &MapHitAt);
    emscripten::function("dropOnMap", &DropOnMap);
    emscripten::function("setPlanBaseline", &SetPlanBaseline);
    emscripten::function("setPlanNotes", &SetPlanNotes);
    emscripten::function("setPlanLengthUnit", &SetPlanLengthUnit);
    emscripten::function("planPreview", &PlanPreview);
    emscripten::function("planReference", &PlanReference);
    emscripten::function("applyPlanPreview", &ApplyPlanPreview);
}
