// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shop_sheet_report.h"

#include <algorithm>

#include "bench_work.h"
#include "compare.h"
#include "diagrams.h"
#include "engine_part_list.h"
#include "engine_parts.h"
#include "fields.h"
#include "number_format.h"
#include "panes.h"
#include "plan_columns.h"
#include "port_map.h"
#include "preview.h"
#include "problem_words.h"
#include "reference.h"
#include "shown_words.h"
#include "squish_guidance.h"

namespace portcalc::plan {
namespace {

// The sheet's own words, filed where the window's export has always kept them.
constexpr const char* kContext = "PlanExport";

// How the sheet says things: its own words, a line of the core and a column's
// header, for its reader.
struct SheetWords {
    std::string operator()(const char* source, const std::vector<std::string>& arguments = {}) const
    {
        return reader.Say(kContext, source, arguments);
    }
    std::string Line(const Phrase& sentence) const { return reader.Say(sentence); }
    std::string Header(ColumnId id) const { return HeaderText(Column(id), reader); }
    std::string Figure(double value, int decimals) const { return reader.Number(value, decimals); }
    std::string Length(double mm, int decimals) const { return reader.Length(mm, decimals); }
    std::string Symbol() const { return reader.Symbol(); }

    const Reader& reader;
};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines) {
        joined += (joined.empty() ? "" : "\n") + line;
    }
    return joined;
}

// "Bore 54.00 mm, Stroke 54.50 mm, …": every value of the engine the field
// table holds, under the words the window's fields have, a length to the
// hundredth of a millimetre the engine is measured to.
std::string EngineValues(const Plan& p, const Reader& reader)
{
    constexpr int kEngineLengthDecimals = 2;
    std::string line;
    for (const Field* field : FieldsOf(FieldOwner::Engine)) {
        const std::optional<double> number = field->number.engine != nullptr
                                                 ? std::optional<double>(p.engine.*field->number.engine)
                                                 : p.engine.*field->number.optionalOfEngine;
        if (!number) {
            continue;  // not known, as the window's empty field says
        }
        const std::string value = IsLength(*field) ? reader.LengthWithUnit(*number, kEngineLengthDecimals)
                                                   : reader.Number(*number, field->decimals) + " " +
                                                         UnitText(*field, reader.translate, reader.unit);
        line += (line.empty() ? "" : ", ") + LabelText(*field, reader.translate, reader.unit) + " " + value;
    }
    return line;
}

ReportTable PortRows(const PlanSession& session, const SheetWords& say)
{
    std::vector<ColumnId> ids = {ColumnId::Name,   ColumnId::Kind,         ColumnId::Timing, ColumnId::Edge,
                                 ColumnId::Width,  ColumnId::CornerRadius, ColumnId::Count,  ColumnId::Bottom,
                                 ColumnId::WantedTiming};
    // The shape as cut where any port has it: a plain cylinder's sheet stays as narrow as it was.
    for (const FieldId shape : {FieldId::LowerCornerRadius, FieldId::Bridge, FieldId::Upsweep}) {
        const NumberPlace& place = FieldOf(shape).number;
        const std::vector<Port>& ports = session.Current().ports;
        if (std::any_of(ports.begin(), ports.end(), [&](const Port& port) { return port.*place.port != 0; })) {
            ids.emplace_back(shape);
        }
    }
    ids.push_back(ColumnId::Sta);
    ReportTable table{{{}}, 2};
    for (const ColumnId id : ids) {
        table.rows[0].push_back(say.Header(id));
    }
    table.rows[0].push_back(say(QT_TRANSLATE_NOOP("PlanExport", "At the bench")));
    const Plan& p = session.Current();
    const PlanFigures& f = session.Figures();
    // Beside each port what the bench does to it: the way to its wanted
    // timing, else the work from the baseline (the cylinder as it stands).
    std::vector<PortWork> work;
    if (const std::optional<EvaluatedPlan>& baseline = session.Baseline()) {
        work = BenchWork(baseline->plan, baseline->figures, p, f, say.reader);
    }
    const auto workOf = [&](const std::string& name) {
        std::vector<std::string> said;
        for (const PortWork& port : work) {
            if (port.name == name && port.status == PortWork::Status::Changed) {
                for (const Phrase& sentence : port.instructions) {
                    said.push_back(say.Line(sentence));
                }
            }
        }
        return Joined(said);
    };
    for (std::size_t i = 0; i < p.ports.size(); ++i) {
        std::vector<std::string> cells;
        for (const ColumnId id : ids) {
            cells.push_back(id == ColumnId::Name   ? IsolatedName(p.ports[i].name)
                            : id == ColumnId::Kind ? KindWord(p.ports[i].kind, say.reader.translate)
                                                   : CellText(Column(id), p.ports[i], f.ports[i], say.reader));
        }
        cells.push_back(f.ports[i].fileMm
                            ? say.Line(FileWords(*f.ports[i].fileMm, p.ports[i].kind, say.reader))
                            : workOf(p.ports[i].name));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

ReportTable ComparisonRows(const PlanComparison& c, const SheetWords& say)
{
    ReportTable table{{{say.Header(ColumnId::Name), say(QT_TRANSLATE_NOOP("PlanExport", "Timing ° before → after")),
                        say(QT_TRANSLATE_NOOP("PlanExport", "Edge %1 before → after"), {say.Symbol()}),
                        say(QT_TRANSLATE_NOOP("PlanExport", "STA s/m before → after"))}},
                      1};
    auto pair = [&](const std::optional<PortFigures>& before, const std::optional<PortFigures>& after,
                    double PortFigures::*field, int decimals, bool length) {
        const auto shown = [&](double value) {
            return length ? say.Length(value, decimals) : say.Figure(value, decimals);
        };
        const std::string was = before ? shown((*before).*field) : say(QT_TRANSLATE_NOOP("PlanExport", "new"));
        const std::string now = after ? shown((*after).*field) : say(QT_TRANSLATE_NOOP("PlanExport", "gone"));
        return was + " → " + now;
    };
    for (const PortChange& p : c.ports) {
        table.rows.push_back({IsolatedName(p.name), pair(p.before, p.after, &PortFigures::timingDeg, 2, false),
                              pair(p.before, p.after, &PortFigures::edgeMm, 3, true),
                              pair(p.before, p.after, &PortFigures::staSPerM, 6, false)});
    }
    return table;
}

// Each port the bench must work on: what changes, before → after, and what
// to do, a line each; lines of words, all set left.
ReportTable BenchRows(const std::vector<PortWork>& work, const SheetWords& say)
{
    ReportTable table{{{say.Header(ColumnId::Name), say(QT_TRANSLATE_NOOP("PlanExport", "Before → after")),
                        say(QT_TRANSLATE_NOOP("PlanExport", "What to do"))}},
                      3};
    for (const PortWork& port : work) {
        std::vector<std::string> dimensions;
        for (const DimensionChange& d : port.dimensions) {
            const std::string label = LabelText(FieldOf(d.field), say.reader.translate, say.reader.unit);
            const std::string was = d.before.empty() ? "–" : d.before;
            const std::string now = d.after.empty() ? "–" : d.after;
            dimensions.push_back(label + " " + was + " → " + now);
        }
        std::vector<std::string> instructions;
        for (const Phrase& sentence : port.instructions) {
            instructions.push_back(say.Line(sentence));
        }
        table.rows.push_back({IsolatedName(port.name), Joined(dimensions), Joined(instructions)});
    }
    return table;
}

// The head and the pipe where the plan has them, or why they have no
// figures: as the window's and the page's panes say them.
void HeadAndPipe(Report& sheet, const Plan& p, const SheetWords& say)
{
    const EnginePartFigures parts = EvaluateEngineParts(p);
    const Pane head = HeadPane(parts, say.reader);
    if (!head.blocks.empty()) {
        sheet.Add(say(QT_TRANSLATE_NOOP("PlanExport", "Head")), TextStyle::Heading);
        sheet.blocks.insert(sheet.blocks.end(), head.blocks.begin(), head.blocks.end());
    }
    const Pane pipe = PipePane(parts, say.reader);
    if (!pipe.blocks.empty()) {
        sheet.Add(say(QT_TRANSLATE_NOOP("PlanExport", "Tuned pipe (angles are half-angles)")), TextStyle::Heading);
        sheet.blocks.insert(sheet.blocks.end(), pipe.blocks.begin(), pipe.blocks.end());
    }
}

void BeforeAndAfter(Report& sheet, const PlanSession& session, const SheetWords& say)
{
    const Plan& p = session.Current();
    const PlanComparison& comparison = *session.Comparison();
    const std::string& was = session.Baseline()->plan.name;
    sheet.Add(was.empty() ? say(WordsOf(ShownWord::BeforeAndAfter).source)
                          : say(WordsOf(ShownWord::BeforeNamedAndAfter).source, {IsolatedName(was)}),
              TextStyle::Heading);
    for (const Phrase& sentence : EngineChangeLines(comparison, say.reader)) {
        sheet.Add(say.Line(sentence), TextStyle::Plain, 0.2);
    }
    sheet.blocks.emplace_back(ComparisonRows(comparison, say));
    for (const Phrase& sentence : ComparisonTotals(comparison, say.reader.separator)) {
        sheet.Add(say.Line(sentence), TextStyle::Plain, 0.2);
    }
    // The baseline is the cylinder as it stands: every change made in the
    // plan since, applied or typed, is work for the bench.
    const EvaluatedPlan& baseline = *session.Baseline();
    const std::vector<PortWork> work = BenchWork(baseline.plan, baseline.figures, p, session.Figures(), say.reader);
    sheet.Add(say(QT_TRANSLATE_NOOP("PlanExport", "At the bench: from the baseline to this plan")), TextStyle::Heading);
    if (work.empty()) {
        sheet.Add(say(QT_TRANSLATE_NOOP("PlanExport", "No port differs from the baseline.")), TextStyle::Plain, 1);
    } else {
        sheet.blocks.emplace_back(BenchRows(work, say));
    }
}

// The diagrams on a page of their own, the baseline drawn under the plan;
// then the port map, scaled to the page.
void Figures(Report& sheet, const PlanSession& session, const SheetWords& say)
{
    sheet.blocks.emplace_back(PageBreak{});
    const std::vector<Ghost> ghosts = session.BaselineGhosts();
    const PlanFigures figures = session.Figures();
    const std::vector<AreaSample> curve = session.Curve();
    const Reader reader = say.reader;
    sheet.blocks.emplace_back(ReportFigure{ReportFigure::Fit::Square, 1, [=](double width, double height) {
                                               return TimingCircle(width, height, {figures, {}, ghosts, reader});
                                           }});
    sheet.blocks.emplace_back(ReportFigure{ReportFigure::Fit::RestOfPage, 1, [=](double width, double height) {
                                               return AreaCurve(width, height, {figures, curve, ghosts, reader});
                                           }});
    sheet.blocks.emplace_back(PageBreak{});
    sheet.Add(say(QT_TRANSLATE_NOOP("PlanExport", "Port map, scaled to the page. To mark the cylinder, export the port "
                                                  "map as PDF and print it at 100 %: it is drawn at 1:1.")),
              TextStyle::Plain, 0.6);
    const Drawing map = session.Map(reader);
    sheet.blocks.emplace_back(
        ReportFigure{ReportFigure::Fit::Aspect, map.height / map.width, [map](double, double) { return map; }, true});
}

}  // namespace

Report ShopSheet(const PlanSession& session, const Reader& reader, const std::string& date, const std::string& version)
{
    const Plan& p = session.Current();
    const PlanFigures& f = session.Figures();
    const SheetWords say{reader};
    const calc::DecimalSeparator separator = reader.separator;
    Report sheet;
    const std::string name = p.name.empty() ? say(WordsOf(ShownWord::PortPlan).source) : IsolatedName(p.name);
    sheet.documentTitle = say(QT_TRANSLATE_NOOP("PlanExport", "Port plan %1"), {MetadataText(p.name)});
    sheet.footer = say(QT_TRANSLATE_NOOP("PlanExport", "%1 — page %2 of %3"));
    sheet.footerName = name;
    sheet.Add(name, TextStyle::Title, 0.2);
    sheet.Add(say(QT_TRANSLATE_NOOP("PlanExport", "Shop sheet of %1, portcalc-plan %2"), {date, version}));
    sheet.Add(say(QT_TRANSLATE_NOOP("PlanExport", "%1; swept volume %2 cm³"),
                  {EngineValues(p, reader), say.Figure(f.sweptVolumeCm3, 3)}),
              TextStyle::Plain, 1);
    if (!p.notes.empty()) {
        sheet.Add(say(QT_TRANSLATE_NOOP("PlanExport", "Notes")), TextStyle::Heading, 0.2);
        sheet.Add(IsolatedName(p.notes), TextStyle::Plain, 1);
    }
    sheet.blocks.emplace_back(PortRows(session, say));
    for (const Phrase& sentence : Totals(f, reader)) {
        sheet.Add(say.Line(sentence), TextStyle::Plain, 0.2);
    }
    for (const Phrase& sentence : MapWarningWords(p, f, separator)) {
        sheet.Add(say.Line(sentence), TextStyle::Strong, 0.2);
    }
    for (const Phrase& sentence : GasketForEveryPort(p, f, reader)) {
        sheet.Add(say.Line(sentence), TextStyle::Plain, 0.2);
    }
    sheet.Add(reader.Say("PlanColumns", kStaDefinition), TextStyle::Plain, 1);
    HeadAndPipe(sheet, p, say);
    if (session.Comparison()) {
        BeforeAndAfter(sheet, session, say);
    }
    Figures(sheet, session, say);
    return sheet;
}

}  // namespace portcalc::plan
