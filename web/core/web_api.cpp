// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_api.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "errors.h"
#include "form1_layout.h"
#include "form1_texts.h"
#include "number_format.h"
#include "press_calculate.h"
#include "web_json.h"

namespace portcalc::web {
namespace {

Json Placed(const ui::PlacedCaption& c) { return {{"caption", c.caption}, {"left", c.left}}; }

}  // namespace

std::string Calculate(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    if (!request.is_object()) {
        return Dump({{"error", {{"text", "bad request"}}}});
    }
    calc::HeadlessView entries;
    entries.entries = {Text(request, "stroke"), Text(request, "rod"), Text(request, "third"), Text(request, "squish")};
    entries.squishIncluded = Flag(request, "squishIncluded");
    const calc::WindowState state{Flag(request, "english") ? calc::Language::English : calc::Language::German,
                                  Flag(request, "edge") ? calc::Direction::MmToDegrees : calc::Direction::DegreesToMm};
    const calc::PressOutcome pressed =
        calc::PressCalculate(std::move(entries), state, SeparatorOf(Text(request, "separator")));
    Json outcome;
    if (pressed.error) {
        outcome["error"] = {{"text", calc::IsolatedDisplayText(*pressed.error)}};
    }
    outcome["reports"] = pressed.reports;
    if (!pressed.view.warnings.empty()) {
        const calc::Warning& w = pressed.view.warnings.front();
        outcome["warning"] = {{"caption", w.caption}, {"text", w.text}};
    }
    if (pressed.view.result) {
        outcome["result"] = *pressed.view.result;
    }
    outcome["squish"] = pressed.view.entries[static_cast<std::size_t>(calc::EntryField::Squish)];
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

std::string WindowLayout()
{
    Json boxes = Json::object();
    for (const ui::ControlBox& box : ui::Form1Boxes()) {
        boxes[box.name] = {{"left", box.left}, {"top", box.top}, {"width", box.width}, {"height", box.height}};
    }
    Json menu = Json::array();
    for (const ui::MenuEntry& entry : ui::Form1Menu()) {
        menu.push_back({{"name", entry.name}, {"parent", entry.parent ? Json(entry.parent) : Json(nullptr)},
                        {"caption", entry.caption}});
    }
    return Dump({{"boxes", std::move(boxes)}, {"menu", std::move(menu)}});
}

std::string FixedText(double value, int decimals, const std::string& separator)
{
    return plan::Fixed(value, std::clamp(decimals, 0, 17), SeparatorOf(separator));
}

}  // namespace portcalc::web
