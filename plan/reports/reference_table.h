// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "number_text.h"
#include "plan.h"
#include "reference.h"
#include "wording.h"

// A plan's STA against a reference, as every front end shows it: a line
// naming the reference and its source, a table (exhaust, transfer,
// blowdown: this plan, the band, the ratio, the speeds, the verdict) and the
// notes under it, all in the reader's language.

namespace portcalc::plan {

struct ReferenceTable {
    std::vector<Phrase> title;  // "Reference: …", "Source: …"
    std::vector<Phrase> header;
    std::vector<std::vector<Phrase>> rows;
    std::vector<Phrase> unmatched;  // why an item has no comparison
    std::vector<Phrase> notes;      // what STA is, and how the speeds follow
};

ReferenceTable ReferenceTableOf(const PlanFigures& figures, double rpm, const Reference& reference, StaUnit unit,
                                calc::DecimalSeparator separator);

}  // namespace portcalc::plan
