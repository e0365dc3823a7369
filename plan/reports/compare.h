// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fields.h"
#include "plan.h"
#include "plan_columns.h"

// Two states of one cylinder side by side: what a change did to each port
// and to the totals. Ports are matched by name, so a renamed port shows as
// one gone and one new.

namespace portcalc::plan {

struct Change {
    double before = 0;
    double after = 0;
    double Delta() const { return after - before; }
};

struct PortChange {
    std::string name;
    std::optional<PortFigures> before;  // none: the port is new
    std::optional<PortFigures> after;   // none: the port is gone
    // Where the port is in both.
    std::optional<Change> timingDeg;
    std::optional<Change> edgeMm;
    std::optional<Change> staSPerM;
};

// An engine figure the two plans differ in: speed, bore, stroke, rod, deck.
struct EngineChange {
    FieldId field;
    Change value;
};

// What the speed alone did: the plan before the change at its own speed and
// at the speed after it.
struct SpeedEffect {
    Change rpm;
    Change exhaustStaSPerM;
    Change transferStaSPerM;
    std::optional<Change> blowdownStaSPerM;  // where the plan has a blowdown
};

struct PlanComparison {
    // The engine figures that differ, in the field table's order; said first.
    std::vector<EngineChange> engineChanges;
    // Where the speeds differ: the ports and totals below are all at the
    // speed after the change, and this is the speed's own effect.
    std::optional<SpeedEffect> speedEffect;
    // The ports of `after` in its order, then those only `before` has.
    std::vector<PortChange> ports;
    Change exhaustStaSPerM;
    Change transferStaSPerM;
    // Where either plan has an inlet.
    std::optional<Change> inletStaSPerM;
    // Where both plans have a blowdown.
    bool blowdownBefore = false;
    bool blowdownAfter = false;
    std::optional<Change> blowdownDeg;
    std::optional<Change> blowdownStaSPerM;
};

// Two evaluations of the same engine at the same speed (a preview).
PlanComparison ComparePlans(const PlanFigures& before, const PlanFigures& after);

// Two plans: `before` is evaluated again at the speed of `after`, so that a
// port's change shows only what the port did; the engine's changes and the
// speed's own effect are apart. The figures are each plan's at its own
// speed. Throws FigureError where the plan before has no figures at the
// speed after. A caller that compares with one `before` again and again
// (the window at each edit) passes `before` at that speed as it has it.
PlanComparison ComparePlans(const Plan& before, const PlanFigures& beforeFigures, const Plan& after,
                            const PlanFigures& afterFigures, const PlanFigures* beforeAtSpeedAfter = nullptr);

// `before` at the speed of `after`, as ComparePlans needs it.
PlanFigures AtSpeedOf(const Plan& before, const Plan& after);

// What a comparison says first, a sentence a line: the engine's changes
// ("Engine speed 12000 → 11500 rpm"), the speed the ports are compared at,
// and what the speed did alone. None where the engines are the same.
std::vector<Phrase> EngineChangeLines(const PlanComparison& comparison, const Reader& reader);

// The totals as changes, a sentence a line: "Blowdown 31.0° → 34.0° (+3.0°)".
std::vector<Phrase> ComparisonTotals(const PlanComparison& comparison, calc::DecimalSeparator separator);

}  // namespace portcalc::plan
