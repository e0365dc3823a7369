// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference_table.h"

#include "number_format.h"

namespace portcalc::plan {
namespace {

Phrase Window(const char* source, std::vector<Phrase> arguments = {})
{
    return Phrase::Of({"PlanWindow", source}, std::move(arguments));
}

Phrase Columns(const char* source) { return Phrase::Of({"PlanColumns", source}); }

// One figure, or "low – high" where the band's ends differ as shown.
Phrase Range(const std::string& low, const std::string& high)
{
    return Phrase::Text(low == high ? low : low + " – " + high);
}

}  // namespace

ReferenceTable ReferenceTableOf(const PlanFigures& figures, double rpm, const Reference& reference, StaUnit unit,
                                calc::DecimalSeparator separator)
{
    const int decimals = UnitDecimals(unit);
    const Phrase unitText = Phrase::Text(UnitText(unit));
    auto sta = [&](double v) { return Fixed(InUnit(v, unit), decimals, separator); };
    auto fixed = [&](double v, int d) { return Fixed(v, d, separator); };
    const Phrase dash = Phrase::Text("–");

    ReferenceTable t;
    t.title = {Window(QT_TRANSLATE_NOOP("PlanWindow", "Reference: %1"), {Phrase::Text(reference.name)}),
               Window(QT_TRANSLATE_NOOP("PlanWindow", "Source: %1"), {Phrase::Text(reference.source)})};
    if (const auto note = ReferenceSpeedNote(reference, rpm, separator)) {
        t.title.push_back(*note);
    }
    t.header = {Phrase::Text(""),
                Window(QT_TRANSLATE_NOOP("PlanWindow", "This plan, %1"), {unitText}),
                Window(QT_TRANSLATE_NOOP("PlanWindow", "Reference, %1"), {unitText}),
                Window(QT_TRANSLATE_NOOP("PlanWindow", "Ratio")),
                Window(QT_TRANSLATE_NOOP("PlanWindow", "Same STA at rpm")),
                Window(QT_TRANSLATE_NOOP("PlanWindow", "Middle at rpm")),
                Window(QT_TRANSLATE_NOOP("PlanWindow", "Verdict"))};
    for (const ReferenceRow& r : CompareWithReference(figures, rpm, reference)) {
        const Phrase item = r.item == ReferenceItem::Exhaust    ? Window(QT_TRANSLATE_NOOP("PlanWindow", "Exhaust"))
                            : r.item == ReferenceItem::Transfer ? Window(QT_TRANSLATE_NOOP("PlanWindow", "Transfer"))
                            : r.item == ReferenceItem::Inlet    ? Window(QT_TRANSLATE_NOOP("PlanWindow", "Intake"))
                                                                : Window(QT_TRANSLATE_NOOP("PlanWindow", "Blowdown"));
        if (r.compared != Compared::Yes) {
            t.unmatched.push_back(Phrase::Of({"PlanWindow", "%1: %2"}, {item, Columns(NothingToCompare(r.compared))}));
            t.rows.push_back({item, Phrase::Text(sta(r.planSPerM)),
                              r.compared == Compared::NoBand ? dash
                                                             : Range(sta(r.band.lowSPerM), sta(r.band.highSPerM)),
                              dash, dash, dash, dash});
            continue;
        }
        t.rows.push_back({item, Phrase::Text(sta(r.planSPerM)), Range(sta(r.band.lowSPerM), sta(r.band.highSPerM)),
                          Range(fixed(r.ratioHigh, 2), fixed(r.ratioLow, 2)),
                          Range(fixed(r.rpmForHigh, 0), fixed(r.rpmForLow, 0)), Phrase::Text(fixed(r.rpmForMiddle, 0)),
                          r.verdict ? Columns(VerdictWords(*r.verdict)) : dash});
    }
    t.notes.push_back(Columns(kStaDefinition));
    if (const char* basis = BasisNote(reference.basis)) {
        t.notes.push_back(Columns(basis));
    }
    if (reference.earlierBasisKey) {
        t.notes.push_back(Columns(kEarlierBasisNote));
    }
    t.notes.push_back(Window(QT_TRANSLATE_NOOP(
        "PlanWindow", "At fixed port geometry STA falls as 1/rpm: the speeds are those at which this plan's ports give "
                      "the reference's figure, at each end of its band and at its middle. 1 s·cm²/cm³ = 100 s/m.")));
    return t;
}

}  // namespace portcalc::plan
