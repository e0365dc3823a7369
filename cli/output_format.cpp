// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output_format.h"

#include <algorithm>

namespace portcalc::cli {
namespace {

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t DisplayWidth(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void WriteTextTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows, std::size_t leftColumns)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
        }
    }
    std::string text;
    for (const auto& row : rows) {
        const std::size_t start = text.size();
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::size_t padding = widths[i] - DisplayWidth(row[i]);
            if (i > 0) {
                text.append(2, ' ');
            }
            if (i >= leftColumns) {
                text.append(padding, ' ');
            }
            text += row[i];
            if (i < leftColumns) {
                text.append(padding, ' ');
            }
        }
        const std::size_t end = text.find_last_not_of(' ');
        text.resize(end == std::string::npos || end < start ? start : end + 1);
        text.push_back('\n');
    }
    out << text;
}

}  // namespace portcalc::cli
