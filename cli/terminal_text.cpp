// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal_text.h"

#include "number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace portcalc::cli {
bool IsBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

namespace {

void AppendEscape(std::string& out, const char* format, std::uint32_t value)
{
    std::array<char, 12> buffer{};
    const int n = std::snprintf(buffer.data(), buffer.size(), format, value);
    out.append(buffer.data(), static_cast<std::size_t>(n));
}


}  // namespace

std::string TerminalSafe(std::string_view text)
{
    // Most text is printable ASCII and passes as it is.
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c >= 0x20 && c < 0x7F) || c == '\t'; })) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = calc::DecodeUtf8(text.substr(i), c);
        if (length == 0) {
            AppendEscape(out, "\\x%02x", static_cast<unsigned char>(text[i]));
            ++i;
            continue;
        }
        if ((c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F)) {
            AppendEscape(out, c < 0x80 ? "\\x%02x" : "\\u%04x", static_cast<std::uint32_t>(c));
        } else if (IsBidiControl(c)) {
            AppendEscape(out, "\\u%04x", static_cast<std::uint32_t>(c));
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

std::string JsonTerminalSafe(std::string json)
{
    // Every byte outside strings is ASCII, and nlohmann escapes C0 controls
    // itself; what is left to do is inside strings, where \uXXXX means the same.
    if (std::none_of(json.begin(), json.end(), [](char c) { return c == 0x7F || (c & 0x80) != 0; })) {
        return json;
    }
    std::string out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size();) {
        char32_t c = 0;
        const std::size_t length = calc::DecodeUtf8(std::string_view(json).substr(i), c);
        if (length != 0 && (c == 0x7F || (c >= 0x80 && c <= 0x9F) || IsBidiControl(c))) {
            AppendEscape(out, "\\u%04x", static_cast<std::uint32_t>(c));
            i += length;
        } else {
            const std::size_t step = length == 0 ? 1 : length;
            out.append(json, i, step);
            i += step;
        }
    }
    return out;
}

}  // namespace portcalc::cli
