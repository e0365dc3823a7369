// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_csv.h"

#include "number_format.h"
#include "plan_columns.h"

namespace portcalc::plan {

std::string PlanCsv(const Plan& plan, const PlanFigures& f, calc::DecimalSeparator separator,
                    const std::function<std::string(const std::string&)>& nameText)
{
    std::string out;
    const char fs = CsvFieldSeparator(separator);
    // Every column a spreadsheet may want, the wanted timing's always.
    const std::vector<ColumnId> ids = FigureColumns(f.deckWithGasketMm.has_value(), true);
    std::vector<std::string> header;
    for (const ColumnId id : ids) {
        header.push_back(Column(id).key);
    }
    out += CsvLine(header, fs);
    for (std::size_t i = 0; i < f.ports.size(); ++i) {
        std::vector<std::string> row;
        for (const ColumnId id : ids) {
            if (id == ColumnId::Name) {
                row.push_back(nameText(f.ports[i].name));
            } else if (id == ColumnId::Kind) {
                row.push_back(KindKey(f.ports[i].kind));
            } else {
                const std::optional<double> value = Column(id).Value(plan.ports[i], f.ports[i]);
                row.push_back(value ? FullPrecision(*value, separator) : std::string());
            }
        }
        out += CsvLine(row, fs);
    }
    // The totals as rows of their own kind, in the columns that apply.
    auto total = [&](const std::string& name, double sta, std::optional<double> deg, std::optional<double> ms,
                     std::optional<double> angleArea) {
        std::vector<std::string> row;
        for (const ColumnId id : ids) {
            const std::optional<double> value = id == ColumnId::Timing      ? deg
                                                : id == ColumnId::OpenMs    ? ms
                                                : id == ColumnId::AngleArea ? angleArea
                                                : id == ColumnId::Sta       ? std::optional(sta)
                                                                            : std::nullopt;
            row.push_back(id == ColumnId::Name   ? name
                          : id == ColumnId::Kind ? "total"
                          : value                ? FullPrecision(*value, separator)
                                                 : std::string());
        }
        out += CsvLine(row, fs);
    };
    total(KindKey(PortKind::Exhaust), f.exhaustStaSPerM, {}, {}, {});
    total(KindKey(PortKind::Transfer), f.transferStaSPerM, {}, {}, {});
    if (HasInlet(f)) {
        total(KindKey(PortKind::Inlet), f.inletStaSPerM, {}, {}, {});
    }
    if (f.blowdown) {
        total("blowdown", f.blowdown->staSPerM, f.blowdown->deg, f.blowdown->ms, f.blowdown->angleAreaMm2Deg);
    }
    return out;
}

char CsvFieldSeparator(calc::DecimalSeparator decimal) { return decimal == U',' ? ';' : ','; }

namespace {

bool IsFormulaStart(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -12.5, +3,25, 1.5E-07: a number a spreadsheet reads as a number whatever
// the decimal separator (any one character that is no operator).
bool IsPlainNumber(std::string_view cell)
{
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < cell.size() && IsDigit(cell[i])) {
            ++i;
        }
        return i > start;
    };
    if (i < cell.size() && (cell[i] == '-' || cell[i] == '+')) {
        ++i;
    }
    if (!digits()) {
        return false;
    }
    if (i < cell.size() && cell[i] != 'E' && cell[i] != 'e') {
        // The separator: '.', ',' or one character beyond ASCII.
        const auto c = static_cast<unsigned char>(cell[i]);
        if (c == '.' || c == ',') {
            ++i;
        } else if (c >= 0xC0) {
            ++i;
            while (i < cell.size() && (static_cast<unsigned char>(cell[i]) & 0xC0) == 0x80) {
                ++i;
            }
        } else {
            return false;
        }
        if (!digits()) {
            return false;
        }
    }
    if (i < cell.size() && (cell[i] == 'E' || cell[i] == 'e')) {
        ++i;
        if (i < cell.size() && (cell[i] == '-' || cell[i] == '+')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == cell.size();
}

// A formula, also behind quotes that a neutralised cell already had, so
// that reading back takes away exactly the one ' that was added.
bool NeedsNeutralising(std::string_view cell)
{
    const std::size_t first = cell.find_first_not_of('\'');
    return first != std::string_view::npos && IsFormulaStart(cell[first]) && !IsPlainNumber(cell);
}

// The reading of one record, shared by CsvCells and CsvReader.
class RecordBuilder {
public:
    RecordBuilder(char separator, std::size_t maxBytes, std::vector<std::string>& cells)
        : separator_(separator), maxBytes_(maxBytes), cells_(cells)
    {
        cells_.assign(1, std::string());
    }

    // Takes one character; false when it ends the record (an unquoted line
    // break, which `Next` reads on with).
    bool Take(char c)
    {
        if (quoted_) {
            if (quoteSeen_) {
                quoteSeen_ = false;
                if (c == '"') {
                    Append('"');
                    return true;
                }
                quoted_ = false;  // the closing quote; c is read below
            } else {
                if (c == '"') {
                    quoteSeen_ = true;
                } else {
                    Append(c);
                }
                return true;
            }
        }
        if (c == '\n' || c == '\r') {
            return false;
        }
        if (c == separator_) {
            Finish();
            cells_.emplace_back();
            cellStarted_ = false;
        } else if (c == '"' && !cellStarted_) {
            quoted_ = true;
            cellStarted_ = true;
        } else {
            Append(c);
        }
        return true;
    }

    void Literal(char c) { Append(c); }

    void Finish()
    {
        std::string& cell = cells_.back();
        if (!cell.empty() && cell.front() == '\'' && NeedsNeutralising(std::string_view(cell).substr(1))) {
            cell.erase(0, 1);
        }
    }

    bool TooLong() const { return tooLong_; }

private:
    void Append(char c)
    {
        cellStarted_ = true;
        if (++bytes_ > maxBytes_) {
            tooLong_ = true;
            return;
        }
        cells_.back().push_back(c);
    }

    char separator_;
    std::size_t maxBytes_;
    std::vector<std::string>& cells_;
    std::size_t bytes_ = 0;
    bool quoted_ = false;
    bool quoteSeen_ = false;
    bool cellStarted_ = false;
    bool tooLong_ = false;
};

}  // namespace

std::string CsvLine(const std::vector<std::string>& cells, char fieldSeparator)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line.push_back(fieldSeparator);
        }
        const std::string_view cell = cells[i];
        const bool neutralise = NeedsNeutralising(cell);
        const char needsQuotes[] = {'"', '\r', '\n', fieldSeparator};
        if (cell.find_first_of(std::string_view(needsQuotes, sizeof needsQuotes)) == std::string_view::npos) {
            if (neutralise) {
                line.push_back('\'');
            }
            line += cell;
            continue;
        }
        line.push_back('"');
        if (neutralise) {
            line.push_back('\'');
        }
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

std::vector<std::string> CsvCells(std::string_view record, char fieldSeparator)
{
    std::vector<std::string> cells;
    RecordBuilder builder(fieldSeparator, record.size(), cells);
    for (char c : record) {
        if (!builder.Take(c)) {
            // A line break outside quotes within one record: kept as text.
            builder.Literal(c);
        }
    }
    builder.Finish();
    return cells;
}

CsvReader::CsvReader(std::istream& in, char fieldSeparator, std::size_t maxRecordBytes)
    : in_(*in.rdbuf()), separator_(fieldSeparator), maxBytes_(maxRecordBytes)
{
}

bool CsvReader::Next(Record& record)
{
    using Traits = std::streambuf::traits_type;
    if (Traits::eq_int_type(in_.sgetc(), Traits::eof())) {
        return false;
    }
    RecordBuilder builder(separator_, maxBytes_, record.cells);
    std::size_t taken = 0;
    for (;;) {
        const auto next = in_.sbumpc();
        if (Traits::eq_int_type(next, Traits::eof())) {
            break;
        }
        const char c = Traits::to_char_type(next);
        if (builder.Take(c)) {
            ++taken;
            continue;
        }
        // CR LF is one line end.
        if (c == '\r' && Traits::eq_int_type(in_.sgetc(), Traits::to_int_type('\n'))) {
            in_.sbumpc();
        }
        break;
    }
    builder.Finish();
    record.blank = taken == 0;
    record.tooLong = builder.TooLong();
    return true;
}

}  // namespace portcalc::plan
