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

// A profile's plan and figures. Out: {"ok": true, "profile" (the plan as a
// profile object), "figures" (as the command line's JSON), "columns",
// "cells" (each port's cells as the desktop table shows them), "totals"
// (sentences with %1.. and their figures), "curve" [[deg, exhaust mm²,
// transfer mm²], ...], "blowdown_from_deg", "blowdown_to_deg"} or {"ok":
// false, "problem": {...}} for a rule the plan breaks, or {"ok": false,
// "error": text} for text that is no profile.
std::string EvaluatePlan(const std::string& profileText, const std::string& separator, int curveSteps);

// A number typed into the plan: {"ok": true, "value"} or {"ok": false}.
std::string ReadNumber(const std::string& text, const std::string& separator);

// A figure as the desktop's diagrams and tables write it: so many
// decimals, rounded as printf rounds.
std::string FixedText(double value, int decimals, const std::string& separator);

// A port name no port of the profile has: `base`, else "base 2", ... as the
// desktop names a new port; `base` itself when it is no good profile.
std::string UniquePortName(const std::string& profileText, const std::string& base);

// The profile as the desktop saves it, or "" when it is no good profile.
std::string SavedProfile(const std::string& profileText);

// The table as CSV for spreadsheets, or "" when it is no good profile.
std::string PlanCsvText(const std::string& profileText, const std::string& separator);

}  // namespace portcalc::web
