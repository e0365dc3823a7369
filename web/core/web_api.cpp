// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_api.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "calculate.h"
#include "errors.h"
#include "figures_json.h"
#include "form1_texts.h"
#include "math_error.h"
#include "number_format.h"
#include "plan_columns.h"
#include "plan_csv.h"
#include "plan_edits.h"
#include "profile.h"
#include "rules.h"
#include "scoped_hook.h"

namespace portcalc::web {
namespace {

using Json = nlohmann::ordered_json;

calc::DecimalSeparator SeparatorOf(const std::string& text)
{
    char32_t c = U'.';
    return calc::DecodeUtf8(text, c) == text.size() && !text.empty() ? c : U'.';
}

// The page's fields behind the calculate command, as the window's are.
class PageView : public calc::CalculationView {
public:
    explicit PageView(std::array<std::string, 4> entries, bool squishIncluded)
        : entries_(std::move(entries)), squishIncluded_(squishIncluded)
    {
    }
    std::string EntryText(calc::EntryField f) const override { return entries_[Index(f)]; }
    void ClearSquishEntry() override { entries_[Index(calc::EntryField::Squish)].clear(); }
    bool SquishIncluded() const override { return squishIncluded_; }
    bool SquishExcluded() const override { return !squishIncluded_; }
    void ShowResult(const std::string& text) override { result = text; }
    void ShowWarning(const calc::Warning& w) override { warning = w; }
    const std::string& Squish() const { return entries_[Index(calc::EntryField::Squish)]; }

    std::optional<std::string> result;
    std::optional<calc::Warning> warning;

private:
    static std::size_t Index(calc::EntryField f) { return static_cast<std::size_t>(f); }
    std::array<std::string, 4> entries_;
    bool squishIncluded_;
};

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

// Text from a user or a file goes back to the page as JSON strings: bytes
// that are no UTF-8 become U+FFFD rather than failing the whole answer.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json Placed(const ui::PlacedCaption& c) { return {{"caption", c.caption}, {"left", c.left}}; }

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
    case Rule::NotesTooLong: return "NotesTooLong";
    case Rule::NotANumber: return "NotANumber";
    case Rule::NameRequired: return "NameRequired";
    case Rule::KindWord: return "KindWord";
    case Rule::NoFigures: return "NoFigures";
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

Json ColumnsJson()
{
    Json columns = Json::array();
    for (const plan::PlanColumn& c : plan::PlanColumns()) {
        columns.push_back({{"key", c.key ? c.key : ""},
                           {"header", c.header},
                           {"decimals", c.decimals},
                           {"editable", c.Editable()},
                           {"definition", c.definition}});
    }
    return columns;
}

// A profile's plan, held to the rules; none for a bad one.
std::optional<plan::Plan> PlanOf(const std::string& profileText)
{
    try {
        return plan::ParseProfile(profileText, "profile");
    } catch (const plan::ProfileError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string Calculate(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    if (!request.is_object()) {
        return Dump({{"error", {{"text", "bad request"}}}});
    }
    const bool included = Flag(request, "squishIncluded");
    PageView view({Text(request, "stroke"), Text(request, "rod"), Text(request, "third"), Text(request, "squish")},
                  included);
    const calc::WindowState state{Flag(request, "english") ? calc::Language::English : calc::Language::German,
                                  Flag(request, "edge") ? calc::Direction::MmToDegrees : calc::Direction::DegreesToMm};
    Json outcome;
    Json reports = Json::array();
    {
        const calc::ScopedHook<calc::MathErrorDisplay> display(
            &calc::SetMathErrorDisplay, [&reports](const std::string& text) { reports.push_back(text); });
        try {
            calc::RunCalculation(view, state, SeparatorOf(Text(request, "separator")));
        } catch (const calc::Exception& e) {
            outcome["error"] = {{"text", calc::IsolatedDisplayText(e)}};
        }
    }
    outcome["reports"] = std::move(reports);
    if (view.warning) {
        outcome["warning"] = {{"caption", view.warning->caption}, {"text", view.warning->text}};
    }
    if (view.result) {
        outcome["result"] = *view.result;
    }
    outcome["squish"] = view.Squish();
    return Dump(outcome);
}

std::string WindowTexts(bool english, bool edge, const std::string& separator)
{
    const calc::WindowState state{english ? calc::Language::English : calc::Language::German,
                                  edge ? calc::Direction::MmToDegrees : calc::Direction::DegreesToMm};
    const ui::LanguageCaptions& l = ui::LanguageTexts(state.language);
    const ui::LanguageDirectionCaptions& ld = ui::LanguageDirectionTexts(state);
    const ui::DirectionCaptions& d = ui::DirectionTexts(state);
    const calc::DecimalSeparator sep = SeparatorOf(separator);
    const ui::HelpBox german = ui::GermanHelp(sep);
    const ui::HelpBox englishHelp = ui::EnglishHelp(sep);
    const Json texts = {
        {"hub", Placed(l.hub)},
        {"pleul", Placed(l.pleul)},
        {"squish", Placed(l.squish)},
        {"group", l.group},
        {"yes", l.yes},
        {"no", l.no},
        {"calculate", l.calculate},
        {"clear", l.clear},
        {"close", l.close},
        {"top", Placed(ld.top)},
        {"x", Placed(ld.x)},
        {"y", Placed(ld.y)},
        // What a direction command writes: it leaves the heading and the
        // result caption where the language put them.
        {"direction", {{"top", d.top}, {"x", Placed(d.x)}, {"y", d.y}}},
        {"helpGerman", {{"caption", german.caption}, {"text", german.text}}},
        {"helpEnglish", {{"caption", englishHelp.caption}, {"text", englishHelp.text}}},
    };
    return Dump(texts);
}

std::string EvaluatePlan(const std::string& profileText, const std::string& separator, int curveSteps)
{
    plan::Plan p;
    try {
        p = plan::ParseProfileFields(profileText, "profile");
    } catch (const plan::ProfileError& e) {
        return Dump({{"ok", false}, {"error", e.what()}});
    }
    if (const auto problem = plan::CheckPlan(p)) {
        return Dump({{"ok", false}, {"problem", ProblemJson(*problem)}});
    }
    plan::PlanFigures figures;
    try {
        figures = plan::EvaluatePlan(p);
    } catch (const std::exception& e) {
        return Dump({{"ok", false}, {"error", e.what()}});
    }
    const calc::DecimalSeparator sep = SeparatorOf(separator);
    Json cells = Json::array();
    for (std::size_t i = 0; i < p.ports.size(); ++i) {
        Json row = Json::array();
        for (const plan::PlanColumn& c : plan::PlanColumns()) {
            row.push_back(plan::CellText(c, p.ports[i], figures.ports[i], sep));
        }
        cells.push_back(std::move(row));
    }
    Json totals = Json::array();
    for (const plan::Sentence& s : plan::Totals(figures, sep)) {
        totals.push_back({{"text", s.text}, {"arguments", s.arguments}});
    }
    Json curve = Json::array();
    for (const plan::AreaSample& a : plan::AreaCurve(p, std::clamp(curveSteps, 36, 3600))) {
        curve.push_back({a.crankDeg, a.exhaustMm2, a.transferMm2});
    }
    Json answer = {{"ok", true},
                   {"profile", Json::parse(plan::ProfileText(p))},
                   {"figures", plan::FiguresJson(p, figures)},
                   {"columns", ColumnsJson()},
                   {"cells", std::move(cells)},
                   {"totals", std::move(totals)},
                   {"curve", std::move(curve)}};
    if (figures.blowdown) {
        double exhaustOpens = 360;
        double transferOpens = 360;
        for (const plan::PortFigures& f : figures.ports) {
            double& first = f.kind == plan::PortKind::Exhaust ? exhaustOpens : transferOpens;
            first = std::min(first, f.opensDeg);
        }
        answer["blowdown_from_deg"] = exhaustOpens;
        answer["blowdown_to_deg"] = transferOpens;
    }
    return Dump(answer);
}

std::string ReadNumber(const std::string& text, const std::string& separator)
{
    try {
        return Dump({{"ok", true}, {"value", calc::NarrowToDouble(calc::TextToNumber(text, SeparatorOf(separator)))}});
    } catch (const calc::Exception&) {
        return Dump({{"ok", false}});
    }
}

std::string FixedText(double value, int decimals, const std::string& separator)
{
    return plan::Fixed(value, std::clamp(decimals, 0, 17), SeparatorOf(separator));
}

std::string SavedProfile(const std::string& profileText)
{
    const auto p = PlanOf(profileText);
    return p ? plan::ProfileText(*p) : std::string();
}

std::string UniquePortName(const std::string& profileText, const std::string& base)
{
    const auto p = PlanOf(profileText);
    return p ? plan::UniqueName(*p, base) : base;
}

std::string PlanCsvText(const std::string& profileText, const std::string& separator)
{
    const auto p = PlanOf(profileText);
    if (!p) {
        return {};
    }
    try {
        return plan::PlanCsv(*p, plan::EvaluatePlan(*p), SeparatorOf(separator),
                             [](const std::string& name) { return name; });
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace portcalc::web
