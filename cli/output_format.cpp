// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output_format.h"

#include <algorithm>

namespace portcalc::cli {
namespace {

// Enough rows to see how wide the columns are; beyond, a rare wider cell
// only shifts its own row.
constexpr std::size_t kRowsHeldBack = 1000;

// At most `width` characters, the last of them "…" where the text was cut.
void Cut(std::string& text, std::size_t width)
{
    if (DisplayWidth(text) <= width) {
        return;
    }
    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && characters++ == width - 1) {
            break;
        }
    }
    text.resize(end);
    text += "…";
}

}  // namespace

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t DisplayWidth(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TextTable::TextTable(std::ostream& out, std::vector<std::string> header, std::size_t leftColumns)
    : out_(out), leftColumns_(leftColumns), columns_(header.size())
{
    held_.push_back(std::move(header));
}

void TextTable::Row(std::vector<std::string> cells)
{
    const std::size_t last = std::max(columns_, cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Cut(cells[i], i + 1 == last ? kMaxLastColumnWidth : kMaxColumnWidth);
    }
    if (settled_) {
        Write(cells);
        return;
    }
    held_.push_back(std::move(cells));
    if (held_.size() > kRowsHeldBack) {
        Settle();
    }
}

void TextTable::Finish()
{
    if (!settled_) {
        Settle();
    }
    out_.flush();
}

void TextTable::Settle()
{
    for (const auto& row : held_) {
        widths_.resize(std::max(widths_.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths_[i] = std::max(widths_[i], DisplayWidth(row[i]));
        }
    }
    settled_ = true;
    for (auto& row : held_) {
        Write(row);
    }
    held_.clear();
    held_.shrink_to_fit();
}

void TextTable::Write(std::vector<std::string>& row)
{
    std::string text;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const std::size_t width = i < widths_.size() ? widths_[i] : 0;
        const std::size_t shown = DisplayWidth(row[i]);
        const std::size_t padding = width > shown ? width - shown : 0;
        if (i > 0) {
            text.append(2, ' ');
        }
        if (i >= leftColumns_) {
            text.append(padding, ' ');
        }
        text += row[i];
        if (i < leftColumns_) {
            text.append(padding, ' ');
        }
    }
    const std::size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    text.push_back('\n');
    out_ << text;
}

void WriteTextTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows, std::size_t leftColumns)
{
    if (rows.empty()) {
        return;
    }
    TextTable table(out, rows.front(), leftColumns);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        table.Row(rows[i]);
    }
    table.Finish();
}

void JsonArrayWriter::Element(const std::string& element)
{
    // One more level of indent: a space at the start of every line. JSON
    // strings hold no raw line breaks, so every '\n' is between lines.
    std::string text = any_ ? ",\n " : "[\n ";
    text.reserve(text.size() + element.size() + element.size() / 8);
    for (char c : element) {
        text.push_back(c);
        if (c == '\n') {
            text.push_back(' ');
        }
    }
    out_ << text;
    any_ = true;
}

void JsonArrayWriter::Finish() { out_ << (any_ ? "\n]\n" : "[]\n"); }

}  // namespace portcalc::cli
