// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "profile_error.h"

namespace portcalc::plan {

// JSON as a profile may hold it. Refused with a ProfileError that names the
// file, and the line and column or the field: text that does not parse, a
// number beyond a double ("engine.bore_mm: the number is too large"), a key
// given twice in one object, a list longer than `maxListItems`, more
// fields or values than any profile holds.
nlohmann::json ReadJson(std::string_view text, const std::string& fileName, std::size_t maxListItems);

// "FILE:LINE:COLUMN" for a byte offset of the text.
std::string PositionOf(std::string_view text, std::size_t offset, const std::string& fileName);

// A key as a path may show it: at most sixty characters, then "…".
std::string ShownKey(const std::string& key);

}  // namespace portcalc::plan
