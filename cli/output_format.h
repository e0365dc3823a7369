// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "number_format.h"
#include "plan_csv.h"
#include "number_text.h"

// How the subcommands write their tables: aligned text for people, CSV for
// spreadsheets, JSON for scripts.

namespace portcalc::cli {

enum class Format { Text, Csv, Json };

// Numbers for people and spreadsheets carry the decimal separator in force;
// JSON always has '.'.
using plan::Fixed;
using plan::FullPrecision;

using plan::CsvCells;
using plan::CsvFieldSeparator;
using plan::CsvLine;

// An aligned table: the first row is the header; columns after the first
// two are right-aligned numbers.
void WriteTextTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows, std::size_t leftColumns);

}  // namespace portcalc::cli
