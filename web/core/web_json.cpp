// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_json.h"

namespace portcalc::web {

calc::DecimalSeparator SeparatorOf(const std::string& text)
{
    char32_t c = U'.';
    return calc::DecodeUtf8(text, c) == text.size() && !text.empty() ? c : U'.';
}

std::string Text(const Json& request, const char* key)
{
    const auto it = request.find(key);
    return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const Json& request, const char* key)
{
    const auto it = request.find(key);
    return it != request.end() && it->is_boolean() && it->get<bool>();
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ProblemJson(const plan::PlanProblem& p)
{
    Json j = {{"path", p.Path()}, {"key", p.key},   {"rule", std::string(plan::RuleName(p.rule))}, {"low", p.low},
              {"high", p.high},   {"name", p.name}, {"text", p.Text()}};
    j["port"] = p.port ? Json(*p.port) : Json(nullptr);
    j["otherPort"] = p.otherPort ? Json(*p.otherPort) : Json(nullptr);
    return j;
}

}  // namespace portcalc::web
