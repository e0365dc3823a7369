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

char CsvFieldSeparator(calc::DecimalSeparator decimal) { return decimal == U',' ? ';' : ','; }

std::string CsvLine(const std::vector<std::string>& cells, char fieldSeparator)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line.push_back(fieldSeparator);
        }
        const std::string& cell = cells[i];
        const char needsQuotes[] = {'"', '\r', '\n', fieldSeparator};
        if (std::string_view(cell).find_first_of(std::string_view(needsQuotes, sizeof needsQuotes)) ==
            std::string_view::npos) {
            line += cell;
            continue;
        }
        line.push_back('"');
        for (char c : cell) {
            if (c == '"') {
                line.push_back('"');
            }
            line.push_back(c);
        }
        line.push_back('"');
    }
    line.push_back('\n');
    return line;
}

std::vector<std::string> CsvCells(std::string_view line, char fieldSeparator)
{
    if (line.find('"') == std::string_view::npos) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t end; (end = line.find(fieldSeparator, start)) != std::string_view::npos; start = end + 1) {
            cells.emplace_back(line.substr(start, end - start));
        }
        cells.emplace_back(line.substr(start));
        return cells;
    }
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back().push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back().push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == fieldSeparator) {
            cells.emplace_back();
        } else {
            cells.back().push_back(c);
        }
    }
    return cells;
}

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
