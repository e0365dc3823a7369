// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_reader.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

namespace portcalc::plan {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kShownKeyCharacters = 60;
// nlohmann's code for a number that overflows a double.
constexpr int kNumberOverflow = 406;
// Far more than the largest plan has, far less than would strain memory.
// Lists and objects stay small too: nlohmann needs memory in proportion to
// a list's length even to free it, and freeing happens while a lack of
// memory is being reported.
constexpr std::size_t kMaxValues = 100'000;
constexpr std::size_t kMaxFields = 64;

// Builds the document with nlohmann's own builder and keeps, beside it, the
// path to where the parser is, so that what goes wrong can be said of a
// field, and what a plain parse lets through (a key given twice: the last
// one wins) is refused.
class TrackingBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    TrackingBuilder(Json& result, std::size_t maxItems) : dom_(result, false), maxItems_(maxItems) {}

    bool null() { return Value() && dom_.null(); }
    bool boolean(bool v) { return Value() && dom_.boolean(v); }
    bool number_integer(number_integer_t v) { return Value() && dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return Value() && dom_.number_float(v, s); }
    bool string(string_t& v) { return Value() && dom_.string(v); }
    bool binary(binary_t& v) { return Value() && dom_.binary(v); }

    bool start_object(std::size_t n)
    {
        if (!Value()) {
            return false;
        }
        frames_.push_back(Frame{false, {}, 0, {}});
        return dom_.start_object(n);
    }

    bool key(string_t& k)
    {
        Frame& frame = frames_.back();
        if (frame.keys.size() >= kMaxFields) {
            frame.key.clear();
            return Refuse(Path(), "holds more than " + std::to_string(kMaxFields) + " fields");
        }
        if (!frame.keys.insert(k).second) {
            frame.key = k;
            return Refuse(Path(), "given twice");
        }
        frame.key = k;
        return dom_.key(k);
    }

    bool end_object()
    {
        frames_.pop_back();
        return dom_.end_object();
    }

    bool start_array(std::size_t n)
    {
        if (!Value()) {
            return false;
        }
        frames_.push_back(Frame{true, {}, 0, {}});
        return dom_.start_array(n);
    }

    bool end_array()
    {
        frames_.pop_back();
        return dom_.end_array();
    }

    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& e)
    {
        error_ = Error{position, lastToken, e.id, e.what(), Path()};
        return false;
    }

    struct Error {
        std::size_t position = 0;
        std::string lastToken;
        int id = 0;
        std::string what;
        std::string path;
    };
    const std::optional<Error>& Failure() const { return error_; }

private:
    struct Frame {
        bool array;
        std::string key;
        std::size_t index;
        std::unordered_set<std::string> keys;
    };

    // A value begins where the parser is: an array counts it.
    bool Value()
    {
        if (++values_ > kMaxValues) {
            return Refuse("", "holds more than " + std::to_string(kMaxValues) + " values, more than any profile");
        }
        if (!frames_.empty() && frames_.back().array) {
            Frame& list = frames_.back();
            if (++list.index > maxItems_) {
                frames_.pop_back();
                return Refuse(Path(), "must hold at most " + std::to_string(maxItems_) + " items");
            }
        }
        return true;
    }

    std::string Path() const
    {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.array) {
                // The value being read is the index-th; the path names it from 0.
                path += "[" + std::to_string(frame.index == 0 ? 0 : frame.index - 1) + "]";
            } else if (!frame.key.empty()) {
                path += (path.empty() ? "" : ".") + ShownKey(frame.key);
            }
        }
        return path;
    }

    bool Refuse(const std::string& path, const std::string& what)
    {
        refusal_ = path.empty() ? what : path + ": " + what;
        return false;
    }

public:
    const std::optional<std::string>& Refusal() const { return refusal_; }

private:
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::vector<Frame> frames_;
    std::size_t maxItems_;
    std::size_t values_ = 0;
    std::optional<Error> error_;
    std::optional<std::string> refusal_;
};

}  // namespace

std::string ShownKey(const std::string& key)
{
    if (key.size() <= kShownKeyCharacters) {
        return key;
    }
    std::size_t end = kShownKeyCharacters;
    // Not inside a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0) == 0x80) {
        --end;
    }
    return key.substr(0, end) + "…";
}

std::string PositionOf(std::string_view text, std::size_t offset, const std::string& fileName)
{
    const std::size_t end = std::min(offset, text.size());
    const std::string_view before = text.substr(0, end);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = end - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fileName + ":" + std::to_string(line) + ":" + std::to_string(column);
}

Json ReadJson(std::string_view text, const std::string& fileName, std::size_t maxListItems)
{
    Json result;
    TrackingBuilder builder(result, maxListItems);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    if (builder.Refusal()) {
        throw ProfileError(fileName + ": " + *builder.Refusal());
    }
    if (const auto& e = builder.Failure()) {
        if (e->id == kNumberOverflow) {
            // The parser has read the number; point at its first digit.
            const std::size_t start = e->position >= e->lastToken.size() ? e->position - e->lastToken.size() : 0;
            throw ProfileError(PositionOf(text, start, fileName) + ": " + (e->path.empty() ? "" : e->path + ": ") +
                               "the number is too large");
        }
        // nlohmann's own text: "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
        std::string what = e->what;
        if (const auto colon = what.find(": ", what.find("column")); colon != std::string::npos) {
            what = what.substr(colon + 2);
        }
        throw ProfileError(PositionOf(text, e->position == 0 ? 0 : e->position - 1, fileName) + ": " + what);
    }
    if (!parsed) {
        throw ProfileError(fileName + ": is not JSON");
    }
    return result;
}

}  // namespace portcalc::plan
