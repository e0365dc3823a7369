// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pane_view.h"

#include <QStringList>
#include <algorithm>
#include <variant>

#include "plan_messages.h"
#include "readable_label.h"

namespace portcalc::planwin {
namespace {

// A table's rows with their columns padded to line up in a monospaced font.
QStringList TableLines(const plan::ReportTable& table)
{
    std::vector<qsizetype> widths;
    for (const std::vector<std::string>& row : table.rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], ShownText(row[column]).size());
        }
    }
    QStringList lines;
    for (const std::vector<std::string>& row : table.rows) {
        QString line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const QString cell = ShownText(row[column]);
            const bool last = column + 1 == row.size();
            const bool words = column < table.leftAligned || last;
            line += last ? cell : words ? cell.leftJustified(widths[column]) : cell.rightJustified(widths[column]);
            // A figure stands beside its unit; words keep apart from figures.
            if (!last) {
                line += words ? QStringLiteral("  ") : QStringLiteral(" ");
            }
        }
        lines.push_back(line.trimmed().isEmpty() ? QString() : line);
    }
    return lines;
}

}  // namespace

QString PanesText(const std::vector<plan::Pane>& panes, bool firstHeadingShown)
{
    QStringList lines;
    for (std::size_t index = 0; index < panes.size(); ++index) {
        const plan::Pane& pane = panes[index];
        if (index > 0) {
            lines.push_back(QString());
        }
        if (!pane.heading.empty() && (index > 0 || firstHeadingShown)) {
            lines.push_back(ShownText(pane.heading));
        }
        if (pane.blocks.empty() && !pane.whenEmpty.empty()) {
            lines.push_back(ShownText(pane.whenEmpty));
        }
        for (const plan::ReportBlock& block : pane.blocks) {
            if (const auto* paragraph = std::get_if<plan::ReportParagraph>(&block)) {
                lines.push_back(ShownText(paragraph->text));
            } else if (const auto* table = std::get_if<plan::ReportTable>(&block)) {
                lines += TableLines(*table);
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void ShowPanes(QLabel& label, const std::vector<plan::Pane>& panes, bool firstHeadingShown)
{
    ShowFigures(label, PanesText(panes, firstHeadingShown));
}

}  // namespace portcalc::planwin
