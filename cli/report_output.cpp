// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_output.h"

#include <algorithm>
#include <sstream>
#include <variant>
#include <vector>

#include "output_format.h"
#include "plan_csv.h"
#include "report_json.h"
#include "terminal_text.h"

namespace portcalc::cli {
namespace {

// The marks the core sets round a name so that it cannot reorder the words
// beside it (U+2068, U+2069) mean nothing in a file for scripts, and make
// "Exhaust" no longer equal "Exhaust" there. Any other control a name holds
// is left to TerminalSafe.
std::string WithoutNameMarks(std::string text)
{
    for (const char* mark : {"\u2068", "\u2069"}) {
        const std::string m = mark;
        for (std::size_t at = text.find(m); at != std::string::npos; at = text.find(m, at)) {
            text.erase(at, m.size());
        }
    }
    return text;
}

std::vector<std::string> LinesOf(const std::string& raw)
{
    const std::string text = WithoutNameMarks(raw);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(TerminalSafe(line));
    }
    if (lines.empty()) {
        lines.emplace_back();
    }
    return lines;
}

// A row whose cells hold several lines is set as that many rows.
std::vector<std::vector<std::string>> SetRows(const plan::ReportTable& table)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::vector<std::string>& row : table.rows) {
        std::vector<std::vector<std::string>> cells;
        std::size_t height = 1;
        for (const std::string& cell : row) {
            cells.push_back(LinesOf(cell));
            height = std::max(height, cells.back().size());
        }
        for (std::size_t line = 0; line < height; ++line) {
            std::vector<std::string> set;
            for (const std::vector<std::string>& cell : cells) {
                set.push_back(line < cell.size() ? cell[line] : std::string());
            }
            rows.push_back(std::move(set));
        }
    }
    return rows;
}

void WriteTable(std::ostream& out, const plan::ReportTable& table)
{
    const std::vector<std::vector<std::string>> rows = SetRows(table);
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string line;
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const std::string& cell = rows[r][i];
            const std::size_t padding = widths[i] - DisplayWidth(cell);
            const bool left = i < table.leftAligned || i + 1 == rows[r].size();
            line += (i > 0 ? "  " : "") + (left ? cell + std::string(padding, ' ') : std::string(padding, ' ') + cell);
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
        if (r == 0) {
            std::size_t total = 0;
            for (const std::size_t w : widths) {
                total += w;
            }
            out << std::string(total + 2 * (widths.size() - 1), '-') << '\n';
        }
    }
}

void Underlined(std::ostream& out, const std::string& text, char mark)
{
    std::size_t widest = 0;
    for (const std::string& line : LinesOf(text)) {
        out << line << '\n';
        widest = std::max(widest, DisplayWidth(line));
    }
    out << std::string(widest, mark) << '\n';
}

}  // namespace

std::string ReportText(const plan::Report& report)
{
    std::ostringstream out;
    for (const plan::ReportBlock& block : report.blocks) {
        if (const auto* p = std::get_if<plan::ReportParagraph>(&block)) {
            switch (p->style) {
            case plan::TextStyle::Title: Underlined(out, p->text, '='); break;
            case plan::TextStyle::Heading:
                out << '\n';
                Underlined(out, p->text, '-');
                break;
            case plan::TextStyle::Strong:
            case plan::TextStyle::Plain:
                for (const std::string& line : LinesOf(p->text)) {
                    out << line << '\n';
                }
                break;
            }
        } else if (const auto* t = std::get_if<plan::ReportTable>(&block)) {
            out << '\n';
            WriteTable(out, *t);
            out << '\n';
        } else if (const auto* f = std::get_if<plan::ReportFigure>(&block)) {
            // A drawing has no text form: its name says where the PDF has it.
            out << '[' << TerminalSafe(f->draw(100, 100).title) << "]\n";
        } else {
            out << '\n';
        }
    }
    return out.str();
}

std::string ReportCsv(const plan::Report& report, calc::DecimalSeparator decimal)
{
    const char separator = plan::CsvFieldSeparator(decimal);
    std::string csv;
    bool first = true;
    for (const plan::ReportBlock& block : report.blocks) {
        std::string rows;
        if (const auto* p = std::get_if<plan::ReportParagraph>(&block)) {
            rows = plan::CsvLine({WithoutNameMarks(p->text)}, separator);
        } else if (const auto* t = std::get_if<plan::ReportTable>(&block)) {
            for (const std::vector<std::string>& row : t->rows) {
                std::vector<std::string> cells;
                for (const std::string& cell : row) {
                    cells.push_back(WithoutNameMarks(cell));
                }
                rows += plan::CsvLine(cells, separator);
            }
        } else if (const auto* f = std::get_if<plan::ReportFigure>(&block)) {
            rows = plan::CsvLine({WithoutNameMarks(f->draw(100, 100).title)}, separator);
        } else {
            continue;
        }
        csv += (first ? "" : "\n") + rows;
        first = false;
    }
    return csv;
}

std::string ReportJsonText(const plan::Report& report)
{
    return WithoutNameMarks(plan::ReportJson(report).dump(2)) + "\n";
}

}  // namespace portcalc::cli
