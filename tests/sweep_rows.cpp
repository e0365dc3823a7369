// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes `portcalc-cli batch` input for the sweep that every build must
// answer alike: random strokes, rods, timings or edges and squish values as
// tuners type them (and wildly), both languages, with and without squish,
// and every hostile entry in every field.
//   sweep_rows timing|edge SEPARATOR ROWS

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "hostile_entries.h"
#include "sweep_entries.h"

namespace {

// RFC 4180: a cell holding the field separator, a quote or a line break is quoted.
std::string Cell(const std::string& text, char fieldSeparator)
{
    if (text.find_first_of(std::string("\"\r\n") + fieldSeparator) == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || (std::string(argv[1]) != "timing" && std::string(argv[1]) != "edge") ||
        std::string(argv[2]).size() != 1) {
        std::fprintf(stderr, "usage: sweep_rows timing|edge SEPARATOR ROWS\n");
        return 2;
    }
    const bool timing = std::string(argv[1]) == "timing";
    const char separator = argv[2][0];
    const char field = separator == ',' ? ';' : ',';
    const long rows = std::strtol(argv[3], nullptr, 10);
    portcalc::test::EntryMaker make(timing ? 1912 : 2612);

    std::cout << "stroke" << field << "rod" << field << (timing ? "timing" : "edge") << field << "squish" << field
              << "english\n";
    auto row = [&](const std::vector<std::string>& cells, bool english) {
        for (const std::string& c : cells) {
            std::cout << Cell(c, field) << field;
        }
        std::cout << (english ? '1' : '0') << '\n';
    };
    for (long i = 0; i < rows; ++i) {
        std::vector<std::string> cells = {make.Number(10, 150, separator), make.Number(50, 300, separator),
                                          timing ? make.Number(60, 300, separator) : make.Number(0, 80, separator),
                                          i % 4 == 0 ? std::string() : make.Number(0, 3, separator)};
        row(cells, i % 2 == 1);
    }
    for (const portcalc::test::HostileEntry& hostile : portcalc::test::HostileEntries()) {
        for (std::size_t f = 0; f < 4; ++f) {
            std::vector<std::string> cells = {"54,5", "110", timing ? "190" : "26", "1,2"};
            for (std::string& c : cells) {
                for (char& ch : c) {
                    ch = ch == ',' ? separator : ch;
                }
            }
            cells[f] = hostile.text;
            row(cells, f % 2 == 1);
        }
    }
    return std::cout.good() ? 0 : 1;
}
