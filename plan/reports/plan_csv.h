// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <istream>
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

// One CSV line (with its line break), quoting the cells that need it. A
// text cell a spreadsheet would take for a formula (=, +, -, @, tab or CR
// first) gets a leading ' as spreadsheet guidance recommends; numbers such
// as -0.487 stay numbers.
std::string CsvLine(const std::vector<std::string>& cells, char fieldSeparator);

// Splits one CSV record into cells (RFC 4180: a cell may be quoted, "" stands
// for ", a quoted cell may hold the field separator and line breaks) and
// takes away the ' that CsvLine put before a formula.
std::vector<std::string> CsvCells(std::string_view record, char fieldSeparator);

// Reads CSV record by record from a stream: a record ends at an unquoted LF,
// CR LF or lone CR. What a record holds beyond `maxRecordBytes` is skipped,
// so one endless line cannot take all memory.
class CsvReader {
public:
    CsvReader(std::istream& in, char fieldSeparator, std::size_t maxRecordBytes);

    struct Record {
        std::vector<std::string> cells;
        bool blank = false;    // an empty line
        bool tooLong = false;  // cut at maxRecordBytes
    };
    // False at the end of the input.
    bool Next(Record& record);

private:
    std::streambuf& in_;
    char separator_;
    std::size_t maxBytes_;
};

// Every port, then the totals as rows of kind "total", every number at full
// precision with the separator given. nameText shows a port's name (the
// command line escapes what could steer a terminal).
std::string PlanCsv(const Plan& plan, const PlanFigures& figures, calc::DecimalSeparator separator,
                    const std::function<std::string(const std::string&)>& nameText);

}  // namespace portcalc::plan
