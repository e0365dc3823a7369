// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "number_text.h"
#include "report.h"

// A report of the core as a script or a text editor reads it. The blocks
// are the core's; only how they are set on a line is the command line's.

namespace portcalc::cli {

// Headings underlined, tables in columns (figures set right, words left, a
// cell's lines one under the other), each figure named where it stands.
// What came from a file is shown escaped, never as a terminal control.
std::string ReportText(const plan::Report& report);

// Each paragraph a row of one cell, each table its rows, a figure a row of
// its name; an empty line between blocks.
std::string ReportCsv(const plan::Report& report, calc::DecimalSeparator decimal);

// The core's JSON of the report (plan::ReportJson), indented.
std::string ReportJsonText(const plan::Report& report);

// The three drop the marks the core sets round a name: in a file for
// scripts they would keep "Exhaust" from equalling "Exhaust".

}  // namespace portcalc::cli
