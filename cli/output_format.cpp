#include "output_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace portcalc::cli {
namespace {

std::string WithSeparator(std::string text, calc::DecimalSeparator separator)
{
    if (separator == U'.') {
        return text;
    }
    if (const auto point = text.find('.'); point != std::string::npos && separator != U'.') {
        text.replace(point, 1, calc::SeparatorText(separator));
    }
    return text;
}

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t DisplayWidth(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// m·10^9 needs more than 64 bits; GCC and Clang have a 128-bit integer.
__extension__ using Uint128 = unsigned __int128;

constexpr std::array<std::uint64_t, 10> kPowersOf10 = {1,      10,      100,      1000,      10000,
                                                          100000, 1000000, 10000000, 100000000, 1000000000};

// Fixed notation of the exact binary value, rounded half to even as printf
// and to_chars do, by integer arithmetic: value = m·2^e, so value·10^d is
// m·10^d shifted right by −e. Tables print thousands of rows; this is several
// times faster than the general routine, which takes every case this does not.
bool FastFixed(double value, int decimals, std::string& out)
{
    if (decimals < 0 || decimals > 9 || !std::isfinite(value)) {
        return false;
    }
    const auto scale = kPowersOf10[static_cast<std::size_t>(decimals)];
    const double magnitude = std::fabs(value);
    if (magnitude >= 9e18 / static_cast<double>(scale)) {
        return false;
    }
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction·2^exponent
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    if (shift <= 0 || shift >= 120) {
        return false;
    }
    const Uint128 n = static_cast<Uint128>(m) * scale;
    const Uint128 one = 1;
    auto q = static_cast<std::uint64_t>(n >> shift);
    const Uint128 rest = n & ((one << shift) - 1);
    const Uint128 half = one << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) {
        ++q;
    }
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), q).ptr;
    std::string_view text(digits.data(), static_cast<std::size_t>(end - digits.data()));
    const auto d = static_cast<std::size_t>(decimals);
    out.clear();
    if (std::signbit(value)) {
        out.push_back('-');
    }
    if (text.size() <= d) {
        out.append("0");
        if (d > 0) {
            out.push_back('.');
            out.append(d - text.size(), '0');
            out.append(text);
        }
        return true;
    }
    out.append(text.substr(0, text.size() - d));
    if (d > 0) {
        out.push_back('.');
        out.append(text.substr(text.size() - d));
    }
    return true;
}

}  // namespace

std::string Fixed(double value, int decimals, calc::DecimalSeparator separator)
{
    std::string text;
    if (!FastFixed(value, decimals, text)) {
        std::array<char, 400> buffer{};  // room for the largest double in fixed notation
        const auto written =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
        text.assign(buffer.data(), written.ptr);
    }
    return WithSeparator(std::move(text), separator);
}

std::string FullPrecision(double value, calc::DecimalSeparator separator)
{
    std::array<char, 64> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 17);
    return WithSeparator(std::string(buffer.data(), written.ptr), separator);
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
