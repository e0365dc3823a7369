#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "number_format.h"
#include "number_text.h"

// How the subcommands write their tables: aligned text for people, CSV for
// spreadsheets, JSON for scripts.

namespace portcalc::cli {

enum class Format { Text, Csv, Json };

// Numbers for people and spreadsheets carry the decimal separator in force;
// JSON always has '.'.
using plan::Fixed;
using plan::FullPrecision;

// Spreadsheets where ',' is the decimal separator expect ';' between fields.
char CsvFieldSeparator(calc::DecimalSeparator decimal);

// One CSV line (with its line break), quoting the cells that need it.
std::string CsvLine(const std::vector<std::string>& cells, char fieldSeparator);

// Splits one CSV line into cells; a cell may be quoted, "" standing for ".
std::vector<std::string> CsvCells(std::string_view line, char fieldSeparator);

// An aligned table: the first row is the header; columns after the first
// two are right-aligned numbers.
void WriteTextTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows, std::size_t leftColumns);

}  // namespace portcalc::cli
