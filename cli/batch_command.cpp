// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "batch_command.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <vector>

#include "rules.h"
#include "terminal_text.h"
#include "twin.h"

namespace portcalc::cli {
namespace {

constexpr std::size_t kCells = 5;
// A row of five entries fits many times over; an endless line is cut here.
constexpr std::size_t kMaxRowBytes = 64 * 1024;

struct Header {
    bool edge = false;
};

Header ReadHeader(const std::vector<std::string>& cells, char fs)
{
    const std::string f(1, fs);
    const std::string timing = "stroke" + f + "rod" + f + "timing" + f + "squish" + f + "english";
    const std::string edge = "stroke" + f + "rod" + f + "edge" + f + "squish" + f + "english";
    std::string joined;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        joined += (i > 0 ? f : "") + cells[i];
    }
    if (joined == timing) {
        return {false};
    }
    if (joined == edge) {
        return {true};
    }
    throw BadValue("batch: the first line must be the header '" + timing + "' or '" + edge + "', not " +
                   plan::Quoted(joined));
}

struct Row {
    std::vector<std::string> cells;
    TwinOutcome outcome;
};

Row Answer(std::vector<std::string> cells, bool tooLong, const Header& header, calc::DecimalSeparator separator)
{
    Row row{std::move(cells), {}};
    if (tooLong) {
        row.outcome.status = ExitStatus::Usage;
        row.outcome.message = "the row is longer than " + std::to_string(kMaxRowBytes) + " bytes; the rest was skipped";
        return row;
    }
    if (row.cells.size() != kCells) {
        row.outcome.status = ExitStatus::Usage;
        row.outcome.message =
            "the row has " + std::to_string(row.cells.size()) + " cells, the header " + std::to_string(kCells);
        return row;
    }
    const std::string& english = row.cells[4];
    if (english != "0" && english != "1") {
        row.outcome.status = ExitStatus::Usage;
        row.outcome.message = "english must be 0 or 1";
        return row;
    }
    TwinRequest request;
    request.stroke = row.cells[0];
    request.rod = row.cells[1];
    request.third = row.cells[2];
    // An empty cell: the squish clearance is not included, as the twin without --squish.
    if (!row.cells[3].empty()) {
        request.squish = row.cells[3];
    }
    request.edge = header.edge;
    request.english = english == "1";
    request.separator = separator;
    row.outcome = CalculateAsTheWindow(request);
    return row;
}

// The reports and the warning or error of a row, as one line.
std::string MessageOf(const TwinOutcome& outcome)
{
    std::string message;
    for (const std::string& part : outcome.reports) {
        message += (message.empty() ? "" : " / ") + part;
    }
    if (!outcome.message.empty()) {
        message += (message.empty() ? "" : " / ") + outcome.message;
    }
    return TerminalSafe(message);
}

// The input cells as they can be shown, then result, status and message.
std::vector<std::string> OutputCells(const Row& row)
{
    std::vector<std::string> cells;
    for (const std::string& cell : row.cells) {
        cells.push_back(TerminalSafe(cell));
    }
    cells.resize(kCells);
    cells.insert(cells.end(), {row.outcome.result, std::to_string(Code(row.outcome.status)), MessageOf(row.outcome)});
    return cells;
}

}  // namespace

std::string BatchHelp()
{
    return R"(Reads CSV from stdin: a header line 'stroke,rod,timing,squish,english' (degrees
to mm) or 'stroke,rod,edge,squish,english' (mm to degrees), then one row per
calculation. Where the decimal separator is ',' the fields are separated by
';'. An empty squish cell means the squish clearance is not included; english
is 0 or 1. Each row is answered as portcalc-cli answers the same entries: the
input cells, then result (the window's text), status (the exit status the
twin would give) and message (its warning, error or math error reports). A
bad row does not stop the others; the exit status is 0 when every row was
answered.)";
}

ExitStatus RunBatch(const BatchArguments& arguments, std::istream& in, CommandContext& context)
{
    const calc::DecimalSeparator sep = context.separator;
    const char fs = CsvFieldSeparator(sep);
    plan::CsvReader reader(in, fs, kMaxRowBytes);
    plan::CsvReader::Record record;
    if (!reader.Next(record)) {
        throw BadValue("batch: no header line on stdin");
    }
    // Spreadsheets begin their CSV with a byte-order mark.
    if (record.cells.front().rfind("\xEF\xBB\xBF", 0) == 0) {
        record.cells.front().erase(0, 3);
    }
    const Header header = ReadHeader(record.cells, fs);
    const std::vector<std::string> columns = {"stroke", "rod",    header.edge ? "edge" : "timing", "squish",
                                              "english", "result", "status", "message"};
    const Format format = ParseFormat(arguments.format);

    // Each row is answered and written before the next is read: memory stays
    // the same for a million rows as for one.
    std::ostream& out = context.out;
    TextTable table(out, columns, kCells);
    JsonArrayWriter json(out);
    if (format == Format::Csv) {
        out << CsvLine(columns, fs);
    }
    while (reader.Next(record)) {
        if (record.blank) {
            continue;
        }
        const Row row = Answer(std::move(record.cells), record.tooLong, header, sep);
        switch (format) {
        case Format::Csv: out << CsvLine(OutputCells(row), fs); break;
        case Format::Text: table.Row(OutputCells(row)); break;
        case Format::Json: {
            nlohmann::ordered_json cells = nlohmann::ordered_json::array();
            for (const std::string& cell : row.cells) {
                cells.push_back(cell);
            }
            const nlohmann::ordered_json element = {{"input", cells},
                                                    {"result", row.outcome.result},
                                                    {"status", Code(row.outcome.status)},
                                                    {"message", MessageOf(row.outcome)}};
            // Typed text may be no UTF-8; such bytes are replaced, not refused.
            json.Element(JsonTerminalSafe(
                element.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)));
            break;
        }
        }
        record = {};
    }
    switch (format) {
    case Format::Csv: break;
    case Format::Text: table.Finish(); break;
    case Format::Json: json.Finish(); break;
    }
    return ExitStatus::Result;
}

}  // namespace portcalc::cli
