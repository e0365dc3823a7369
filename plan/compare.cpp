// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compare.h"

#include <algorithm>
#include <cmath>

#include "number_format.h"
#include "wording.h"

namespace portcalc::plan {
namespace {

const char* const kBlowdownChange = QT_TRANSLATE_NOOP("PlanColumns", "Blowdown %1° → %2° (%3°)");
const char* const kExhaustStaChange = QT_TRANSLATE_NOOP("PlanColumns", "Exhaust STA %1 → %2 s/m (%3)");
const char* const kTransferStaChange = QT_TRANSLATE_NOOP("PlanColumns", "Transfer STA %1 → %2 s/m (%3)");
const char* const kBlowdownStaChange = QT_TRANSLATE_NOOP("PlanColumns", "Blowdown STA %1 → %2 s/m (%3)");
const char* const kBlowdownOnlyOne =
    QT_TRANSLATE_NOOP("PlanColumns", "Blowdown: only one of the two plans has an exhaust and a transfer port");
const char* const kNoBlowdownInEither = QT_TRANSLATE_NOOP("PlanColumns", "Blowdown: needs an exhaust and a transfer port");

const PortFigures* Find(const PlanFigures& figures, const std::string& name)
{
    const auto found = std::find_if(figures.ports.begin(), figures.ports.end(),
                                    [&](const PortFigures& p) { return p.name == name; });
    return found == figures.ports.end() ? nullptr : &*found;
}

}  // namespace

PlanComparison ComparePlans(const PlanFigures& before, const PlanFigures& after)
{
    PlanComparison c;
    for (const PortFigures& now : after.ports) {
        PortChange change{now.name, std::nullopt, now, std::nullopt, std::nullopt, std::nullopt};
        if (const PortFigures* was = Find(before, now.name)) {
            change.before = *was;
            change.timingDeg = Change{was->timingDeg, now.timingDeg};
            change.edgeMm = Change{was->edgeMm, now.edgeMm};
            change.staSPerM = Change{was->staSPerM, now.staSPerM};
        }
        c.ports.push_back(std::move(change));
    }
    for (const PortFigures& was : before.ports) {
        if (!Find(after, was.name)) {
            c.ports.push_back({was.name, was, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
        }
    }
    c.exhaustStaSPerM = {before.exhaustStaSPerM, after.exhaustStaSPerM};
    c.transferStaSPerM = {before.transferStaSPerM, after.transferStaSPerM};
    c.blowdownBefore = before.blowdown.has_value();
    c.blowdownAfter = after.blowdown.has_value();
    if (before.blowdown && after.blowdown) {
        c.blowdownDeg = Change{before.blowdown->deg, after.blowdown->deg};
        c.blowdownStaSPerM = Change{before.blowdown->staSPerM, after.blowdown->staSPerM};
    }
    return c;
}

std::vector<Sentence> ComparisonTotals(const PlanComparison& c, calc::DecimalSeparator separator)
{
    auto change = [&](const char* text, const Change& v, int decimals) {
        return Sentence{text,
                        {Fixed(v.before, decimals, separator), Fixed(v.after, decimals, separator),
                         SignedFixed(v.Delta(), decimals, separator)}};
    };
    std::vector<Sentence> lines;
    if (c.blowdownDeg) {
        lines.push_back(change(kBlowdownChange, *c.blowdownDeg, 1));
    } else if (c.blowdownBefore || c.blowdownAfter) {
        lines.push_back({kBlowdownOnlyOne, {}});
    } else {
        lines.push_back({kNoBlowdownInEither, {}});
    }
    lines.push_back(change(kExhaustStaChange, c.exhaustStaSPerM, 6));
    lines.push_back(change(kTransferStaChange, c.transferStaSPerM, 6));
    if (c.blowdownStaSPerM) {
        lines.push_back(change(kBlowdownStaChange, *c.blowdownStaSPerM, 6));
    }
    return lines;
}

}  // namespace portcalc::plan
