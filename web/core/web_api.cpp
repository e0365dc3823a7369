// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_api.h"
#include "web_json.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "calculate.h"
#include "errors.h"
#include "form1_texts.h"
#include "math_error.h"
#include "number_format.h"
#include "scoped_hook.h"

namespace portcalc::web {
namespace {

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

Json Placed(const ui::PlacedCaption& c) { return {{"caption", c.caption}, {"left", c.left}}; }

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

std::string FixedText(double value, int decimals, const std::string& separator)
{
    return plan::Fixed(value, std::clamp(decimals, 0, 17), SeparatorOf(separator));
}

}  // namespace portcalc::web
