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

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t DisplayWidth(std::string_view text);

// An aligned table for people, written row by row: the first rows are held
// back to settle the column widths, later ones go straight out. The first
// `leftColumns` columns are left-aligned texts, the rest right-aligned
// numbers. A cell wider than a column may be (the last column is wider) is
// cut, and "…" shows where, so no cell can flood the table.
class TextTable {
public:
    static constexpr std::size_t kMaxColumnWidth = 40;
    static constexpr std::size_t kMaxLastColumnWidth = 200;

    TextTable(std::ostream& out, std::vector<std::string> header, std::size_t leftColumns);
    void Row(std::vector<std::string> cells);
    // Writes what is held back; call once at the end.
    void Finish();

private:
    void Settle();
    void Write(std::vector<std::string>& cells);

    std::ostream& out_;
    std::size_t leftColumns_;
    std::size_t columns_;  // of the header
    std::vector<std::vector<std::string>> held_;
    std::vector<std::size_t> widths_;
    bool settled_ = false;
};

// A whole table at once: the first row is the header.
void WriteTextTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows, std::size_t leftColumns);

// A JSON array written element by element, as nlohmann writes it with an
// indent of one: a million rows need not be one document in memory.
class JsonArrayWriter {
public:
    explicit JsonArrayWriter(std::ostream& out) : out_(out) {}
    // `element` as dumped with an indent of one.
    void Element(const std::string& element);
    void Finish();

private:
    std::ostream& out_;
    bool any_ = false;
};

}  // namespace portcalc::cli
