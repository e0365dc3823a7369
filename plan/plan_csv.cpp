// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_csv.h"

#include "number_format.h"

namespace portcalc::plan {
namespace {

const char* KindName(PortKind kind) { return kind == PortKind::Exhaust ? "exhaust" : "transfer"; }

std::vector<std::string> CsvHeader(const PlanFigures& f)
{
    std::vector<std::string> header = {"name",        "kind",          "timing_deg",        "edge_mm",
                                       "opens_deg",   "closes_deg",    "open_time_ms",      "angle_area_mm2deg",
                                       "time_area_mm2s", "sta_s_per_m"};
    if (f.deckWithGasketMm) {
        header.push_back("timing_with_gasket_deg");
    }
    header.insert(header.end(), {"wanted_timing_deg", "file_mm", "gasket_for_wanted_mm"});
    return header;
}

}  // namespace

std::string PlanCsv(const PlanFigures& f, calc::DecimalSeparator separator,
                    const std::function<std::string(const std::string&)>& nameText)
{
    std::string out;
    const char fs = CsvFieldSeparator(separator);
    auto n = [&](double v) { return FullPrecision(v, separator); };
    auto optional = [&](const std::optional<double>& v) { return v ? n(*v) : std::string(); };
    out += CsvLine(CsvHeader(f), fs);
    for (const PortFigures& p : f.ports) {
        std::vector<std::string> row = {nameText(p.name), KindName(p.kind),  n(p.timingDeg),       n(p.edgeMm),
                                        n(p.opensDeg),    n(p.closesDeg),    n(p.openTimeMs),      n(p.angleAreaMm2Deg),
                                        n(p.timeAreaMm2S), n(p.staSPerM)};
        if (f.deckWithGasketMm) {
            row.push_back(optional(p.timingWithGasketDeg));
        }
        row.insert(row.end(), {optional(p.wantedTimingDeg), optional(p.fileMm), optional(p.gasketMm)});
        out += CsvLine(row, fs);
    }
    // The totals as rows of their own kind, in the columns that apply.
    const std::size_t columns = CsvHeader(f).size();
    auto total = [&](const std::string& name, double sta, std::optional<double> deg, std::optional<double> ms,
                     std::optional<double> angleArea) {
        std::vector<std::string> row(columns);
        row[0] = name;
        row[1] = "total";
        row[2] = optional(deg);
        row[6] = optional(ms);
        row[7] = optional(angleArea);
        row[9] = n(sta);
        out += CsvLine(row, fs);
    };
    total("exhaust", f.exhaustStaSPerM, {}, {}, {});
    total("transfer", f.transferStaSPerM, {}, {}, {});
    if (f.blowdown) {
        total("blowdown", f.blowdown->staSPerM, f.blowdown->deg, f.blowdown->ms, f.blowdown->angleAreaMm2Deg);
    }
    return out;
}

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

}  // namespace portcalc::plan
