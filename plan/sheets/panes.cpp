// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panes.h"

#include "bench_work.h"
#include "compare.h"
#include "engine_part_list.h"
#include "engine_parts.h"
#include "fields.h"
#include "plan_columns.h"
#include "problem_words.h"
#include "report_json.h"
#include "shown_words.h"
#include "squish_guidance.h"
#include "totals_pane.h"

namespace portcalc::plan {
namespace {

std::string Word(ShownWord word, const Reader& reader, const std::vector<std::string>& arguments = {})
{
    const Words& words = WordsOf(word);
    return reader.Say(words.context, words.source, arguments);
}

void AddLines(Pane& pane, const std::vector<Phrase>& lines, const Reader& reader)
{
    for (const Phrase& line : lines) {
        pane.blocks.emplace_back(ReportParagraph{reader.Say(line), TextStyle::Plain, 0.2});
    }
}

// "Exhaust: Edge mm 27.306 → 26.819; raise the top edge by 0.487 mm (remove metal)."
std::string BenchLine(const PortWork& port, const Reader& reader)
{
    std::string line = IsolatedName(port.name) + ":";
    for (const DimensionChange& d : port.dimensions) {
        line += " " + LabelText(FieldOf(d.field), reader.translate, reader.unit) + " " +
                (d.before.empty() ? "–" : d.before) + " → " + (d.after.empty() ? "–" : d.after) + ";";
    }
    for (const Phrase& instruction : port.instructions) {
        line += " " + reader.Say(instruction) + ".";
    }
    return line;
}

// The head's or the pipe's figures: a row each, the words, the figure, its unit.
ReportTable PartTable(const std::vector<PartFigure>& list, const Reader& reader)
{
    ReportTable table{{{reader.Say("PlanExport", QT_TRANSLATE_NOOP("PlanExport", "Figure")),
                        reader.Say("PlanExport", QT_TRANSLATE_NOOP("PlanExport", "Value")),
                        reader.Say("PlanExport", QT_TRANSLATE_NOOP("PlanExport", "Unit"))}},
                      1};
    for (const PartFigure& f : list) {
        table.rows.push_back({reader.translate(f.label.context, f.label.source), f.text, f.unit});
    }
    return table;
}

}  // namespace

Pane TotalsPane(const PlanSession& session, const Reader& reader)
{
    Pane pane{Word(ShownWord::Totals, reader), {}, {}};
    AddLines(pane, TotalsLines(session.Current(), session.Figures(), reader), reader);
    return pane;
}

Pane ComparisonPane(const PlanSession& session, const Reader& reader)
{
    const std::optional<PlanComparison>& comparison = session.Comparison();
    if (!comparison || !session.Baseline()) {
        return {Word(ShownWord::BeforeAndAfter, reader), {}, {}};
    }
    const EvaluatedPlan& was = *session.Baseline();
    Pane pane{was.plan.name.empty() ? Word(ShownWord::BeforeAndAfter, reader)
                                    : Word(ShownWord::BeforeNamedAndAfter, reader, {IsolatedName(was.plan.name)}),
              {},
              {}};
    AddLines(pane, EngineChangeLines(*comparison, reader), reader);
    AddLines(pane, ComparisonTotals(*comparison, reader.separator), reader);
    // The baseline is the cylinder as it stands: every change made since is
    // work for the bench.
    for (const PortWork& port : BenchWork(was.plan, was.figures, session.Current(), session.Figures(), reader)) {
        pane.blocks.emplace_back(ReportParagraph{BenchLine(port, reader), TextStyle::Plain, 0.2});
    }
    return pane;
}

Pane PreviewPane(const PlanSession& session, std::optional<std::size_t> row, const Reader& reader)
{
    Pane pane{{}, {}, reader.Say("PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "No change previewed: select a port "
                                                                              "with a wanted timing, or type a base "
                                                                              "gasket change."))};
    const std::optional<ChangePreview> preview = session.Preview(row, reader.separator);
    if (!preview) {
        return pane;
    }
    pane.heading = Word(ShownWord::Preview, reader, {reader.Say(preview->step)});
    AddLines(pane, preview->words, reader);
    AddLines(pane, ComparisonTotals(ComparePlans(session.Figures(), preview->figures), reader.separator), reader);
    return pane;
}

Pane HeadPane(const EnginePartFigures& parts, const Reader& reader)
{
    Pane pane{Word(ShownWord::Head, reader), {}, Word(ShownWord::HeadWanted, reader)};
    if (parts.head) {
        pane.blocks.emplace_back(PartTable(HeadFigureList(*parts.head, reader), reader));
        if (const std::optional<Phrase> guidance = SquishGuidanceWords(*parts.head, reader.separator)) {
            pane.blocks.emplace_back(ReportParagraph{reader.Say(*guidance), TextStyle::Plain, 1});
        }
    } else if (parts.headProblem) {
        pane.blocks.emplace_back(ReportParagraph{reader.Say(Explained(*parts.headProblem)), TextStyle::Plain, 1});
    }
    return pane;
}

Pane PipePane(const EnginePartFigures& parts, const Reader& reader)
{
    Pane pane{Word(ShownWord::TunedPipe, reader), {}, Word(ShownWord::PipeWanted, reader)};
    if (parts.pipe) {
        pane.blocks.emplace_back(PartTable(PipeFigureList(*parts.pipe, reader), reader));
    } else if (parts.pipeProblem) {
        pane.blocks.emplace_back(ReportParagraph{reader.Say(Explained(*parts.pipeProblem)), TextStyle::Plain, 1});
    }
    return pane;
}

nlohmann::ordered_json PaneJson(const Pane& pane)
{
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const ReportBlock& block : pane.blocks) {
        if (const auto* p = std::get_if<ReportParagraph>(&block)) {
            blocks.push_back(ParagraphJson(*p));
        } else if (const auto* t = std::get_if<ReportTable>(&block)) {
            blocks.push_back(TableJson(*t));
        }
    }
    return {{"heading", pane.heading}, {"whenEmpty", pane.whenEmpty}, {"blocks", std::move(blocks)}};
}

}  // namespace portcalc::plan
