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

const char* RuleName(plan::Rule rule)
{
    using plan::Rule;
    switch (rule) {
    case Rule::GreaterThanZero: return "GreaterThanZero";
    case Rule::LengthRange: return "LengthRange";
    case Rule::RodLongerThanCrank: return "RodLongerThanCrank";
    case Rule::RodAtMostTimesStroke: return "RodAtMostTimesStroke";
    case Rule::SignedLengthRange: return "SignedLengthRange";
    case Rule::RpmRange: return "RpmRange";
    case Rule::NameTooLong: return "NameTooLong";
    case Rule::NoPorts: return "NoPorts";
    case Rule::TooManyPorts: return "TooManyPorts";
    case Rule::TimingRange: return "TimingRange";
    case Rule::EdgeAboveTdc: return "EdgeAboveTdc";
    case Rule::EdgeBelowBdc: return "EdgeBelowBdc";
    case Rule::CornerRadiusNegative: return "CornerRadiusNegative";
    case Rule::CornerRadiusOverHalfWidth: return "CornerRadiusOverHalfWidth";
    case Rule::CountRange: return "CountRange";
    case Rule::BottomAboveEdge: return "BottomAboveEdge";
    case Rule::DuplicateName: return "DuplicateName";
    case Rule::GasketNeverCloses: return "GasketNeverCloses";
    case Rule::GasketNeverOpens: return "GasketNeverOpens";
    case Rule::PlaceRange: return "PlaceRange";
    case Rule::WidthOverBore: return "WidthOverBore";
    case Rule::NotesTooLong: return "NotesTooLong";
    case Rule::NotANumber: return "NotANumber";
    case Rule::NameRequired: return "NameRequired";
    case Rule::KindWord: return "KindWord";
    case Rule::NoFigures: return "NoFigures";
    case Rule::OpenRange: return "OpenRange";
    case Rule::BelowStroke: return "BelowStroke";
    case Rule::OverBandVolume: return "OverBandVolume";
    case Rule::Required: return "Required";
    case Rule::EitherOr: return "EitherOr";
    case Rule::NoRoomForBelly: return "NoRoomForBelly";
    case Rule::NeedsExhaustPort: return "NeedsExhaustPort";
    case Rule::NothingTrapped: return "NothingTrapped";
    case Rule::ConeTooShallow: return "ConeTooShallow";
    case Rule::GasketInletNeverOpens: return "GasketInletNeverOpens";
    case Rule::GasketInletNeverCloses: return "GasketInletNeverCloses";
    case Rule::TopBelowEdge: return "TopBelowEdge";
    case Rule::GasketClosesSquish: return "GasketClosesSquish";
    case Rule::DerivedHeaderRange: return "DerivedHeaderRange";
    case Rule::NoExhaustAreaAtBdc: return "NoExhaustAreaAtBdc";
    }
    return "";
}

Json ProblemJson(const plan::PlanProblem& p)
{
    Json j = {{"path", p.Path()}, {"key", p.key},   {"rule", RuleName(p.rule)}, {"low", p.low},
              {"high", p.high},   {"name", p.name}, {"text", p.Text()}};
    j["port"] = p.port ? Json(*p.port) : Json(nullptr);
    j["otherPort"] = p.otherPort ? Json(*p.otherPort) : Json(nullptr);
    return j;
}

}  // namespace portcalc::web
