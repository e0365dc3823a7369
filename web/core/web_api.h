// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// What the browser page asks of the core, as JSON text in and out: one
// narrow, stable seam between the WebAssembly module and the page, and
// testable in the native build like any other code. Separators arrive as
// the UTF-8 text of one character.

namespace portcalc::web {

// One press of Calculate. In: {"stroke", "rod", "third", "squish",
// "squishIncluded", "english", "edge", "separator"}. Out: what the window
// would show, in order: "reports" (math error boxes), then one of "result",
// "warning" {caption, text} or "error" {text}; "squish" is the squish entry
// afterwards (the command empties it when the clearance is not included).
std::string Calculate(const std::string& requestJson);

// Every caption of the calculator in one language and direction: those a
// language command writes, those a direction command writes ("direction"),
// and both help boxes with the separator in force.
std::string WindowTexts(bool english, bool edge, const std::string& separator);
// Where the calculator's controls stand and what its menus hold, as the
// window's form has them: {"boxes": {name: {"left", "top", "width",
// "height"}}, "menu": [{"name", "parent", "caption"}]}.
std::string WindowLayout();

// A figure as the desktop's diagrams and tables write it: so many
// decimals, rounded as printf rounds.
std::string FixedText(double value, int decimals, const std::string& separator);

// The page's plan: one session of the core. Each text it gives is in the
// language asked for ("de" or "en"), German from the catalogue the page
// hands over once: {"context\u0000source": "translation", ...}, read from
// the window's own translation file.
void UseGermanTexts(const std::string& catalogueJson);

// A profile in place of the open plan; the history starts again. Out:
// {"ok": true}, {"ok": false, "error"} for text that is no profile, or
// {"ok": false, "said", "problem"} for a rule the plan breaks.
std::string OpenPlan(const std::string& profileText, const std::string& language);

// Everything the page shows of the open plan: {"profile" (as a profile
// object), "figures" (as the command line's JSON), "columns" [{key, header,
// definition, decimals, editable}], "cells" (each port's as the desktop
// table shows them), "fields" [{key, label, unit, definition, text}] (the
// plan's name and engine), "setupFields" (the head's and the pipe's),
// "panes" {"totals", "comparison", "head", "pipe"} (each as
// plan::PaneJson), "undo" and "redo" (the steps' names, or null),
// "modified"}. The diagrams and the map are drawn apart.
std::string PlanState(const std::string& separator, const std::string& language);

// What was typed into a field. In: {"field" (its key), "port" (true for a
// port's), "row", "text", "separator", "language"}. Out: {"ok": true,
// "changed", "rows" {kind, row, to, changedRows}} or {"ok": false, "said",
// "problem"}.
std::string EditPlan(const std::string& requestJson);

// In: {"op": "add" | "duplicate" | "remove" | "up" | "down", "row" (the
// current row, or none), "language"}. Out: as EditPlan's.
std::string ChangePorts(const std::string& requestJson);

// Out: {"changed", "rows"}.
std::string UndoPlan(bool redo);

// The plan's diagram ("timing" or "area") as SVG, at its export size: the
// bytes the desktop window and portcalc-cli diagram write for the same plan.
std::string PlanDiagramSvg(const std::string& kind, const std::string& separator, const std::string& language);

// What the area diagram shows at `x` (its own units, 0 to its width): the
// crank angle and both areas there, as the window's tooltip says it.
std::string AreaReadOutAt(double x, const std::string& separator, const std::string& language);

// The port map at 1:1 as SVG (its units are mm). While a window is dragged,
// `dragJson` is {"port", "mirrored", "across_mm"} and the map shows the port
// where the drag has it; else empty.
std::string PlanMapSvg(const std::string& dragJson, const std::string& separator, const std::string& language);

// The port map as the browser prints it at 1:1 on A4 or Letter: {"svg",
// "sheets": [{"x", "y", "width", "height", "caption"}]} (mm of the map; the
// caption "" on a single sheet), or {"said"} where it would take too many.
std::string PlanMapPrint(const std::string& separator, const std::string& language);

// The shop sheet as the window prints it, dated `date`: the core's report
// as data (plan::ReportJson: title, footer, blocks).
std::string PlanShopSheet(const std::string& separator, const std::string& language, const std::string& date);
// The plan's commands as the window's menus name them, in the page's
// language: [{id, label, labelWithStep, keys, overTextFields}], labels
// without their access-key marks, keys as aria-keyshortcuts writes them.
std::string PlanCommands(const std::string& language);
// {"undo": false, "apply": true, ...}: whether each command has anything to
// do, the port at {"row"} selected (none: no port).
std::string PlanCommandsEnabled(const std::string& requestJson);
// The words the window and the page both show, by the page's name for each:
// {"totals": "Summen", ...}, access-key marks taken out.
std::string PlanWords(const std::string& language);

// The plan's degree wheel at 1:1 (200 mm) as SVG, in mm.
std::string PlanWheelSvg(const std::string& separator, const std::string& language);
// The pipe's cones flat at 1:1: {"svg"}, or {"said"} where the plan has none.
std::string PlanConesSvg(const std::string& separator, const std::string& language);

// The squish velocity against crank angle as SVG; empty where the plan's
// head has no squish band.
std::string PlanSquishSvg(const std::string& separator, const std::string& language);

// The window at a point of the map (mm from its top left): {"port",
// "mirrored"}, or null where the wall or the margin is.
std::string MapHitAt(double xMm, double yMm);

// In: {"port", "mirrored", "across_mm", "language"}: a drag let go, one step.
// Out: as EditPlan's.
std::string DropOnMap(const std::string& requestJson);

// In: {"op": "current" | "file" | "clear", "profile" (for "file"), "name",
// "language"}: the plan as it is now, another profile or nothing as the
// baseline, one step. Out: as EditPlan's; a profile that cannot be read is
// {"ok": false, "said"}.
std::string SetPlanBaseline(const std::string& requestJson);

// In: {"row" (the selected port, if any), "separator", "language"}. Out: the
// change F9 would apply, {"step", "pane" (its words and the totals before →
// after, as plan::PaneJson)}, or null where there is none.
std::string PlanPreview(const std::string& requestJson);
// The same request: the change applied as one step; out as EditPlan's.
std::string ApplyPlanPreview(const std::string& requestJson);

// In: {"unit": "s/m" | "s-cm2/cm3", "separator", "language"}. Out: the plan
// against the handbook's reference figures, {"title": [...], "header":
// [...], "rows": [[...]], "unmatched": [...], "notes": [...]}.
std::string PlanReference(const std::string& requestJson);

// In: {"text", "language"}: the notes for the workshop, one step.
std::string SetPlanNotes(const std::string& requestJson);
// {"unit": "mm" | "in", "language"}: the unit every length is typed and shown
// in, as one undoable step; answered as an edit.
std::string SetPlanLengthUnit(const std::string& requestJson);

// In: {"key" (a setup field's, "head.volume_cm3"), "text", "separator",
// "language"}: a value of the head or the pipe, one step.

// The plan as the desktop saves it, and the step it was saved at.
std::string PlanProfileText();
void MarkPlanSaved();

// The table as CSV for spreadsheets.
std::string PlanCsvText(const std::string& separator);

}  // namespace portcalc::web
