// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's plan: one session of the core, as the window holds one. The
// page sends what the user typed or chose and shows what comes back, every
// text already in the page's language.

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include <variant>

#include "bench_work.h"
#include "commands.h"
#include "compare.h"
#include "degree_wheel.h"
#include "engine_part_drawings.h"
#include "engine_part_list.h"
#include "engine_parts.h"
#include "fields.h"
#include "figures_json.h"
#include "number_format.h"
#include "panes.h"
#include "plan_columns.h"
#include "plan_csv.h"
#include "port_map.h"
#include "problem_words.h"
#include "profile.h"
#include "reference_table.h"
#include "report_json.h"
#include "session.h"
#include "shown_words.h"
#include "shop_sheet_report.h"
#include "squish_diagram.h"
#include "squish_guidance.h"
#include "totals_pane.h"
#include "version.h"
#include "web_api.h"
#include "web_json.h"

namespace portcalc::web {
namespace {

// The German catalogue the page reads from the window's translation file:
// "context\0source" → translation.
std::unordered_map<std::string, std::string>& German()
{
    static std::unordered_map<std::string, std::string> catalogue;
    return catalogue;
}

plan::Translator TranslatorFor(const std::string& language)
{
    if (language != "de") {
        return plan::InEnglish();
    }
    return [](const char* context, const char* source) {
        std::string key = context;
        key += '\0';
        key += source;
        const auto it = German().find(key);
        return it == German().end() ? std::string(source) : it->second;
    };
}

struct PageSession {
    plan::PlanSession session;
    plan::SessionChange last;
    PageSession()
    {
        session.changed = [this](const plan::SessionChange& change) { last = change; };
    }
};

PageSession& Current()
{
    static PageSession page;
    return page;
}

// The page's reader of the plan being edited, in the plan's own unit.
plan::Reader ReaderFor(const std::string& separator, const std::string& language)
{
    return Current().session.ReaderOf(TranslatorFor(language), SeparatorOf(separator));
}

const char* KindOf(plan::PortsEdit::Kind kind)
{
    using K = plan::PortsEdit::Kind;
    switch (kind) {
    case K::Values: return "values";
    case K::Insert: return "insert";
    case K::Remove: return "remove";
    case K::Move: return "move";
    }
    return "values";
}

Json RowsJson(const plan::SessionChange& change)
{
    return {{"kind", KindOf(change.rows.kind)},
            {"row", change.rows.row},
            {"to", change.rows.to},
            {"changedRows", change.changedRows}};
}

Json Outcome(const plan::EditOutcome& outcome, const plan::Translator& translate)
{
    if (!outcome) {
        return {{"ok", false}, {"said", plan::Say(outcome.why, translate)}, {"problem", ProblemJson(*outcome.refused)}};
    }
    Json answer = {{"ok", true}, {"changed", outcome.changed}};
    if (outcome.changed) {
        answer["rows"] = RowsJson(Current().last);
    }
    return answer;
}

std::string Translated(const plan::Words& words, const plan::Translator& translate)
{
    return words.source ? translate(words.context, words.source) : std::string();
}

// The head's and the pipe's figures as lines to show, in the page's
// language; where a part is set up without figures, why.
// A drag as the page sends it; none when the text holds none.
std::optional<plan::MapDrag> DragOf(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    if (!request.is_object()) {
        return std::nullopt;
    }
    const auto port = request.find("port");
    const auto across = request.find("across_mm");
    if (port == request.end() || !port->is_number_unsigned() || across == request.end() || !across->is_number() ||
        !std::isfinite(across->get<double>())) {
        return std::nullopt;
    }
    return plan::MapDrag{{port->get<std::size_t>(), Flag(request, "mirrored")}, across->get<double>()};
}

}  // namespace

void UseGermanTexts(const std::string& catalogueJson)
{
    const Json catalogue = Json::parse(catalogueJson, nullptr, false);
    German().clear();
    if (!catalogue.is_object()) {
        return;
    }
    for (const auto& [key, value] : catalogue.items()) {
        if (value.is_string()) {
            German().emplace(key, value.get<std::string>());
        }
    }
}

std::string OpenPlan(const std::string& profileText, const std::string& language)
{
    plan::Plan opened;
    try {
        opened = plan::ParseProfileFields(profileText, "profile");
    } catch (const plan::ProfileError& e) {
        return Dump({{"ok", false}, {"error", e.what()}});
    }
    if (const auto problem = Current().session.Replace(std::move(opened))) {
        return Dump({{"ok", false},
                     {"said", plan::Say(plan::Explained(*problem), TranslatorFor(language))},
                     {"problem", ProblemJson(*problem)}});
    }
    return Dump({{"ok", true}});
}

std::string PlanState(const std::string& separator, const std::string& language)
{
    const plan::PlanSession& s = Current().session;
    const plan::Plan& p = s.Current();
    const plan::PlanFigures& figures = s.Figures();
    const calc::DecimalSeparator sep = SeparatorOf(separator);
    const plan::Translator translate = TranslatorFor(language);
    const plan::Reader reader = s.ReaderOf(translate, sep);

    Json columns = Json::array();
    for (const plan::PlanColumn& c : plan::PlanColumns()) {
        columns.push_back({{"key", c.key ? c.key : ""},
                           {"header", plan::HeaderText(c, reader)},
                           {"definition", translate("PlanColumns", c.definition)},
                           {"decimals", plan::Decimals(c, p.lengthUnit)},
                           {"editable", c.Editable()},
                           {"numeric", c.field && plan::IsNumber(plan::FieldOf(*c.field))},
                           {"keyFigure", plan::IsKeyFigure(c.id)}});
    }
    Json cells = Json::array();
    for (std::size_t i = 0; i < p.ports.size(); ++i) {
        Json row = Json::array();
        for (const plan::PlanColumn& c : plan::PlanColumns()) {
            row.push_back(c.id == plan::ColumnId::Kind ? plan::KindWord(p.ports[i].kind, translate)
                                                       : plan::CellText(c, p.ports[i], figures.ports[i], reader));
        }
        cells.push_back(std::move(row));
    }
    Json fields = Json::array();
    for (const plan::Field& f : plan::Fields()) {
        if (f.owner == plan::FieldOwner::Plan || f.owner == plan::FieldOwner::Engine) {
            fields.push_back({{"key", f.key},
                              {"label", plan::LabelText(f, translate, p.lengthUnit)},
                              {"unit", plan::UnitText(f, translate, p.lengthUnit)},
                              {"definition", Translated(f.definition, translate)},
                              {"numeric", plan::IsNumber(f)},
                              {"text", s.Text(f.id, std::nullopt, sep)}});
        }
    }
    Json setupFields = Json::array();
    for (const plan::FieldOwner part : {plan::FieldOwner::Head, plan::FieldOwner::Pipe}) {
        for (const plan::Field* f : plan::FieldsOf(part)) {
            setupFields.push_back({{"key", f->key},
                                   {"label", plan::LabelText(*f, translate, p.lengthUnit)},
                                   {"unit", ""},
                                   {"definition", Translated(f->definition, translate)},
                                   {"numeric", true},
                                   {"pipe", part == plan::FieldOwner::Pipe},
                                   {"text", s.Text(f->id, std::nullopt, sep)}});
        }
    }
    const auto step = [&translate](const std::optional<plan::Phrase>& phrase) {
        return phrase ? Json(plan::Say(*phrase, translate)) : Json(nullptr);
    };
    const plan::EnginePartFigures parts = plan::EvaluateEngineParts(p);
    const Json panes = {{"totals", plan::PaneJson(plan::TotalsPane(s, reader))},
                        {"comparison", plan::PaneJson(plan::ComparisonPane(s, reader))},
                        {"head", plan::PaneJson(plan::HeadPane(parts, reader))},
                        {"pipe", plan::PaneJson(plan::PipePane(parts, reader))}};
    const Json answer = {{"profile", Json::parse(plan::ProfileText(p))},
                   {"baseline", s.Baseline() ? Json(s.Baseline()->plan.name) : Json(nullptr)},
                   {"figures", plan::FiguresJson(p, figures)},
                   {"columns", std::move(columns)},
                   {"cells", std::move(cells)},
                   {"fields", std::move(fields)},
                   {"setupFields", std::move(setupFields)},
                   {"panes", panes},
                   {"undo", step(s.UndoStep())},
                   {"redo", step(s.RedoStep())},
                   {"modified", s.Modified()},
                   {"lengthUnit", std::string(plan::UnitSymbol(p.lengthUnit))}};
    return Dump(answer);
}

std::string EditPlan(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    const plan::Field* field =
        request.is_object() ? plan::FieldByKey(Text(request, "field"), Flag(request, "port")) : nullptr;
    if (field == nullptr) {
        return Dump({{"ok", false}, {"said", "bad request"}});
    }
    plan::PlanSession& s = Current().session;
    std::optional<std::size_t> row;
    if (field->OfPort()) {
        const auto it = request.find("row");
        if (it == request.end() || !it->is_number_unsigned() || it->get<std::size_t>() >= s.Current().ports.size()) {
            return Dump({{"ok", false}, {"said", "bad request"}});
        }
        row = it->get<std::size_t>();
    }
    const plan::Translator translate = TranslatorFor(Text(request, "language"));
    return Dump(Outcome(s.Edit(field->id, row, Text(request, "text"), SeparatorOf(Text(request, "separator")),
                               plan::Typing::Committed, translate),
                        translate));
}

std::string ChangePorts(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    if (!request.is_object()) {
        return Dump({{"ok", false}, {"said", "bad request"}});
    }
    plan::PlanSession& s = Current().session;
    const plan::Translator translate = TranslatorFor(Text(request, "language"));
    std::optional<std::size_t> row;
    const auto it = request.find("row");
    if (it != request.end() && it->is_number_unsigned() && it->get<std::size_t>() < s.Current().ports.size()) {
        row = it->get<std::size_t>();
    }
    const std::string op = Text(request, "op");
    if (op == "add") {
        return Dump(Outcome(s.AddPort(row, translate), translate));
    }
    if (!row) {
        return Dump({{"ok", true}, {"changed", false}});
    }
    if (op == "duplicate") {
        return Dump(Outcome(s.DuplicatePort(*row, translate), translate));
    }
    if (op == "remove") {
        return Dump(Outcome(s.RemovePort(*row), translate));
    }
    if (op == "up" || op == "down") {
        return Dump(Outcome(s.MovePort(*row, op == "up" ? -1 : 1), translate));
    }
    return Dump({{"ok", false}, {"said", "bad request"}});
}

std::string SetPlanBaseline(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    if (!request.is_object()) {
        return Dump({{"ok", false}, {"said", "bad request"}});
    }
    plan::PlanSession& s = Current().session;
    const plan::Translator translate = TranslatorFor(Text(request, "language"));
    const std::string op = Text(request, "op");
    if (op == "current") {
        return Dump(Outcome(s.BaselineFromCurrent(), translate));
    }
    if (op == "clear") {
        return Dump(Outcome(s.ClearBaseline(), translate));
    }
    if (op == "file") {
        plan::Plan other;
        try {
            other = plan::ParseProfile(Text(request, "profile"), Text(request, "name"));
        } catch (const plan::ProfileError& e) {
            return Dump({{"ok", false}, {"said", e.what()}});
        }
        return Dump(Outcome(s.CompareWith(other, Text(request, "name")), translate));
    }
    return Dump({{"ok", false}, {"said", "bad request"}});
}

namespace {

std::optional<std::size_t> SelectedRow(const Json& request)
{
    const auto it = request.find("row");
    if (it == request.end() || !it->is_number_unsigned()) {
        return std::nullopt;
    }
    return it->get<std::size_t>();
}

}  // namespace

std::string PlanPreview(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    if (!request.is_object()) {
        return "null";
    }
    const plan::PlanSession& s = Current().session;
    const calc::DecimalSeparator sep = SeparatorOf(Text(request, "separator"));
    const plan::Translator translate = TranslatorFor(Text(request, "language"));
    const std::optional<plan::ChangePreview> preview = s.Preview(SelectedRow(request), sep);
    if (!preview) {
        return "null";
    }
    return Dump({{"step", plan::Say(preview->step, translate)},
                 {"pane", plan::PaneJson(plan::PreviewPane(s, SelectedRow(request), s.ReaderOf(translate, sep)))}});
}

std::string ApplyPlanPreview(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    if (!request.is_object()) {
        return Dump({{"ok", false}, {"said", "bad request"}});
    }
    const plan::Translator translate = TranslatorFor(Text(request, "language"));
    return Dump(Outcome(Current().session.ApplyPreview(SelectedRow(request), SeparatorOf(Text(request, "separator"))),
                        translate));
}

std::string PlanReference(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    const std::string key = request.is_object() ? Text(request, "unit") : std::string();
    const plan::StaUnit unit = plan::UnitFromKey(key).value_or(plan::StaUnit::SecondsPerMetre);
    const plan::Translator translate = TranslatorFor(request.is_object() ? Text(request, "language") : "en");
    const plan::PlanSession& s = Current().session;
    const plan::ReferenceTable t = plan::ReferenceTableOf(s.Figures(), s.Current().engine.rpm, plan::JenningsReference(),
                                                          unit, SeparatorOf(request.is_object() ? Text(request, "separator") : "."));
    auto said = [&translate](const std::vector<plan::Phrase>& phrases) {
        Json out = Json::array();
        for (const plan::Phrase& p : phrases) {
            out.push_back(plan::Say(p, translate));
        }
        return out;
    };
    Json rows = Json::array();
    for (const auto& row : t.rows) {
        rows.push_back(said(row));
    }
    return Dump({{"title", said(t.title)}, {"header", said(t.header)}, {"rows", std::move(rows)},
                 {"unmatched", said(t.unmatched)}, {"notes", said(t.notes)}});
}

std::string SetPlanNotes(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    if (!request.is_object()) {
        return Dump({{"ok", false}, {"said", "bad request"}});
    }
    return Dump(Outcome(Current().session.SetNotes(Text(request, "text")), TranslatorFor(Text(request, "language"))));
}

std::string SetPlanLengthUnit(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    const std::optional<plan::LengthUnit> unit =
        request.is_object() ? plan::UnitNamed(Text(request, "unit")) : std::nullopt;
    if (!unit) {
        return Dump({{"ok", false}, {"said", "bad request"}});
    }
    return Dump(Outcome(Current().session.SetLengthUnit(*unit), TranslatorFor(Text(request, "language"))));
}

std::string UndoPlan(bool redo)
{
    plan::PlanSession& s = Current().session;
    if (redo ? !s.CanRedo() : !s.CanUndo()) {
        return Dump({{"changed", false}});
    }
    redo ? s.Redo() : s.Undo();
    return Dump({{"changed", true}, {"rows", RowsJson(Current().last)}});
}

std::string PlanDiagramSvg(const std::string& kind, const std::string& separator, const std::string& language)
{
    const plan::DiagramKind which = kind == "area" ? plan::DiagramKind::AreaCurve : plan::DiagramKind::TimingCircle;
    return plan::DrawingSvg(Current().session.Diagram(which, ReaderFor(separator, language)));
}

std::string AreaReadOutAt(double x, const std::string& separator, const std::string& language)
{
    const plan::PlanSession& s = Current().session;
    const plan::AngleSpan span = plan::OpenSpan(s.Figures(), s.BaselineGhosts());
    const double deg = plan::AngleAt(x, plan::kAreaCurveWidth, plan::kAreaCurveHeight, span);
    return plan::Say(plan::AreaReadOut(deg, plan::AreaAt(s.Current(), deg), SeparatorOf(separator)),
                     TranslatorFor(language));
}

std::string PlanMapSvg(const std::string& dragJson, const std::string& separator, const std::string& language)
{
    return plan::DrawingSvg(
        Current().session.Map(ReaderFor(separator, language), DragOf(dragJson)));
}

std::string PlanMapPrint(const std::string& separator, const std::string& language)
{
    const plan::Translator translate = TranslatorFor(language);
    const plan::Drawing map = Current().session.Map(ReaderFor(separator, language));
    if (const std::optional<plan::Phrase> why = plan::TooLargeForBrowserPrint(map)) {
        return Dump({{"said", plan::Say(*why, translate)}});
    }
    Json sheets = Json::array();
    for (const plan::PrintSheet& sheet : plan::BrowserPrintSheets(map)) {
        sheets.push_back({{"x", sheet.x},
                          {"y", sheet.y},
                          {"width", sheet.width},
                          {"height", sheet.height},
                          {"caption", sheet.caption ? plan::Say(*sheet.caption, translate) : std::string()}});
    }
    return Dump({{"svg", plan::DrawingSvg(map)}, {"sheets", sheets}});
}

std::string PlanShopSheet(const std::string& separator, const std::string& language, const std::string& date)
{
    return Dump(plan::ReportJson(plan::ShopSheet(Current().session, ReaderFor(separator, language), date, PORTCALC_VERSION)));
}

std::string PlanCommands(const std::string& language)
{
    const plan::Translator translate = TranslatorFor(language);
    const auto said = [&](const plan::Words& words) {
        return words.source ? Json(plan::WithoutAccessKey(translate(words.context, words.source))) : Json(nullptr);
    };
    Json commands = Json::array();
    for (const plan::Command& c : plan::Commands()) {
        commands.push_back({{"id", c.key},
                            {"label", said(c.words)},
                            {"labelWithStep", said(c.withStep)},
                            {"keys", c.keys},
                            {"overTextFields", c.overTextFields}});
    }
    return Dump(commands);
}

std::string PlanCommandsEnabled(const std::string& requestJson)
{
    const Json request = Json::parse(requestJson, nullptr, false);
    const std::optional<std::size_t> row = request.is_object() ? SelectedRow(request) : std::nullopt;
    Json enabled = Json::object();
    for (const plan::Command& c : plan::Commands()) {
        enabled[c.key] = plan::CommandEnabled(c.id, Current().session, row);
    }
    return Dump(enabled);
}

std::string PlanWords(const std::string& language)
{
    const plan::Translator translate = TranslatorFor(language);
    Json words = Json::object();
    for (const plan::Shown& shown : plan::ShownWords()) {
        words[shown.key] = plan::WithoutAccessKey(translate(shown.words.context, shown.words.source));
    }
    return Dump(words);
}

std::string PlanWheelSvg(const std::string& separator, const std::string& language)
{
    const plan::PlanSession& s = Current().session;
    plan::WheelOptions options;
    options.separator = SeparatorOf(separator);
    options.translate = TranslatorFor(language);
    return plan::DrawingSvg(plan::DegreeWheel(s.Current(), s.Figures(), options));
}

std::string PlanConesSvg(const std::string& separator, const std::string& language)
{
    const plan::Reader reader = ReaderFor(separator, language);
    const plan::DrawingOrWhy cones = plan::PlanCones(Current().session.Current(), reader);
    return cones.drawing ? Dump({{"svg", plan::DrawingSvg(*cones.drawing)}}) : Dump({{"said", reader.Say(*cones.why)}});
}

std::string PlanSquishSvg(const std::string& separator, const std::string& language)
{
    const plan::EnginePartFigures parts = plan::EvaluateEngineParts(Current().session.Current());
    if (!parts.head || !parts.head->squish) {
        return {};
    }
    return plan::DrawingSvg(plan::SquishDiagram(*parts.head->squish, ReaderFor(separator, language)));
}

std::string MapHitAt(double xMm, double yMm)
{
    const auto hit = Current().session.MapHitAt(xMm, yMm);
    return hit ? Dump({{"port", hit->port}, {"mirrored", hit->mirrored}}) : std::string("null");
}

std::string DropOnMap(const std::string& requestJson)
{
    const std::optional<plan::MapDrag> drag = DragOf(requestJson);
    if (!drag) {
        return Dump({{"ok", false}, {"said", "bad request"}});
    }
    const plan::Translator translate = TranslatorFor(Text(Json::parse(requestJson), "language"));
    return Dump(Outcome(Current().session.DropOnMap(*drag), translate));
}

void MarkPlanSaved() { Current().session.MarkSaved(); }

std::string PlanProfileText() { return plan::ProfileText(Current().session.Current()); }

std::string PlanCsvText(const std::string& separator)
{
    const plan::PlanSession& s = Current().session;
    return plan::PlanCsv(s.Current(), s.Figures(), SeparatorOf(separator),
                         [](const std::string& name) { return name; });
}

}  // namespace portcalc::web
