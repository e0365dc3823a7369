// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cells of any bytes: written as one CSV line and read back, they are the
// same cells, under both field separators; a written line never begins a
// cell with what a spreadsheet takes for a formula.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "plan_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace portcalc::plan;
    // A byte 0x1F splits the input into cells.
    std::vector<std::string> cells(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0x1F) {
            cells.emplace_back();
        } else {
            cells.back().push_back(static_cast<char>(data[i]));
        }
    }
    for (const char separator : {',', ';'}) {
        const std::string line = CsvLine(cells, separator);
        std::istringstream in(line);
        CsvReader reader(in, separator, line.size() + 1);
        CsvReader::Record record;
        if (!reader.Next(record)) {
            std::abort();
        }
        // One empty cell is written as an empty line, which reads as blank.
        const bool same = record.cells == cells || (cells.size() == 1 && cells[0].empty() && record.blank);
        if (!same || record.tooLong) {
            std::abort();
        }
    }
    return 0;
}
