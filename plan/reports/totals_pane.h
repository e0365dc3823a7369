// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "number_text.h"
#include "plan.h"
#include "reader.h"

// The lines under the port table, as the window and the page both show
// them: the swept volume, the totals, the map's warnings and, with a gasket
// change, each port's timing with it.

namespace portcalc::plan {

std::vector<Phrase> TotalsLines(const Plan& plan, const PlanFigures& figures, const Reader& reader);

}  // namespace portcalc::plan
