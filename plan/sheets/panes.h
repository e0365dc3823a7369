// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine_parts.h"
#include "plan.h"
#include "reader.h"
#include "report.h"
#include "session.h"

// What the panes beside the port table say, built once for the window and
// the page: each a heading over paragraphs and tables, in the reader's
// words. A front end only sets them; the shop sheet sets the head's and
// the pipe's the same.

namespace portcalc::plan {

struct Pane {
    std::string heading;
    std::vector<ReportBlock> blocks;  // paragraphs and tables; none: nothing to show
    // What an empty pane says where a front end keeps it in view.
    std::string whenEmpty;
};

// The swept volume, the totals, the map's warnings and the gasket's timings.
Pane TotalsPane(const PlanSession& session, const Reader& reader);
// Against the baseline: the engine's changes, the totals before and after,
// and the work at the bench, a port a line. Empty without a baseline.
Pane ComparisonPane(const PlanSession& session, const Reader& reader);
// The change F9 applies, with the port at `row` selected, and the totals it
// gives. Empty when there is none.
Pane PreviewPane(const PlanSession& session, std::optional<std::size_t> row, const Reader& reader);
// The head's and the pipe's figures (as EvaluateEngineParts gives them),
// or why they have none, or how to get them.
Pane HeadPane(const EnginePartFigures& parts, const Reader& reader);
Pane PipePane(const EnginePartFigures& parts, const Reader& reader);

// {"heading", "whenEmpty", "blocks": [{"type": "paragraph", "style", "text"}
// | {"type": "table", "rows" (the first the header), "leftAligned"}]}.
nlohmann::ordered_json PaneJson(const Pane& pane);

}  // namespace portcalc::plan
