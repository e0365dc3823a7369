// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "number_text.h"
#include "plan.h"

// CSV for spreadsheets: the plan's table, and the pieces every CSV here is
// made of.

namespace portcalc::plan {

// Spreadsheets where ',' is the decimal separator expect ';' between fields.
char CsvFieldSeparator(calc::DecimalSeparator decimal);

// One CSV line (with its line break), quoting the cells that need it.
std::string CsvLine(const std::vector<std::string>& cells, char fieldSeparator);

// Splits one CSV line into cells; a cell may be quoted, "" standing for ".
std::vector<std::string> CsvCells(std::string_view line, char fieldSeparator);

// Every port, then the totals as rows of kind "total", every number at full
// precision with the separator given. nameText shows a port's name (the
// command line escapes what could steer a terminal).
std::string PlanCsv(const PlanFigures& figures, calc::DecimalSeparator separator,
                    const std::function<std::string(const std::string&)>& nameText);

}  // namespace portcalc::plan
