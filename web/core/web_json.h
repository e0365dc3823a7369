// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "number_text.h"
#include "rules.h"

// How the seam reads the page's requests and writes its answers.

namespace portcalc::web {

using Json = nlohmann::ordered_json;

// The separator the page sends as one character's UTF-8; '.' for anything else.
calc::DecimalSeparator SeparatorOf(const std::string& text);

// A request's text or flag; empty or false where it has none.
std::string Text(const Json& request, const char* key);
bool Flag(const Json& request, const char* key);

// Text from a user or a file goes back to the page as JSON strings: bytes
// that are no UTF-8 become U+FFFD rather than failing the whole answer.
std::string Dump(const Json& json);

// A rule a plan breaks: where (path, key, port, otherPort), which rule and
// its bounds, and the text a profile's reader gives.
Json ProblemJson(const plan::PlanProblem& problem);

}  // namespace portcalc::web
