// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan.h"
#include "plan_columns.h"

// Figures to hold a plan's specific time-areas against: a saved cylinder the
// tuner knows, or a published set shipped as data: the plan's STA, the
// reference's, their ratio, whether the plan is below, within or above the
// band, and the speed at which this plan's ports would give the reference's
// figure.
//
// portcalc's STA integrates the open area over the port's whole open period
// (blowdown: from the first exhaust opening to the first transfer opening)
// and divides by the swept volume. A published band measured another way is
// held against the plan's figure measured that same way, never converted: a
// band means what its author measured.

namespace portcalc::plan {

enum class StaUnit {
    SecondsPerMetre,      // s/m: mm²·s per mm³ × 1000
    SecondCm2PerCm3,      // s·cm²/cm³ = s/cm: one of them is 100 s/m
};

double InUnit(double staSPerM, StaUnit unit);
const char* UnitText(StaUnit unit);  // "s/m", "s·cm²/cm³"
int UnitDecimals(StaUnit unit);      // so that both show the same digits
// "s/m" or "s-cm2/cm3" as the command line takes it; none for other text.
std::optional<StaUnit> UnitFromKey(std::string_view key);
const char* UnitKey(StaUnit unit);

// The definition of the figures, in one sentence, for the window, the help,
// the report and the manual alike.
extern const char* const kStaDefinition;
// How a reference's figures were measured; the plan's are then measured
// the same way.
enum class StaBasis {
    WholeOpenPeriod,  // portcalc's own STA
    // Jennings' measure: the area open half-way in crank angle between the
    // port's opening and BDC (an intake's: TDC), times the whole open time,
    // divided by the swept volume.
    JenningsHalfOpening,
};
const char* BasisKey(StaBasis basis);  // "whole-open-period", "jennings-half-opening"
// What the plan's figures are against a reference of that basis, in one
// sentence; none for portcalc's own.
const char* BasisNote(StaBasis basis);
// Said once where a file names the basis key of earlier versions, whose
// bands were doubled on a misreading: they are now read as published.
extern const char* const kEarlierBasisNote;

enum class ReferenceItem { Exhaust, Transfer, Blowdown, Inlet };
inline constexpr ReferenceItem kReferenceItems[] = {ReferenceItem::Exhaust, ReferenceItem::Transfer,
                                                    ReferenceItem::Blowdown, ReferenceItem::Inlet};
const char* ItemKey(ReferenceItem item);  // "exhaust", "transfer", "blowdown", "inlet"

struct ReferenceBand {
    ReferenceItem item;
    double lowSPerM;   // in s/m, on the reference's basis
    double highSPerM;  // equal to low for a single figure
};

struct Reference {
    std::string name;
    std::string source;    // where the figures come from, as its data names it
    StaBasis basis = StaBasis::WholeOpenPeriod;
    std::vector<ReferenceBand> bands;
    // A cylinder you know, where the reference is a plan: compared with a
    // plan at another speed, it is evaluated at that plan's speed, so that
    // only the ports differ (its bands above are at its own speed).
    std::shared_ptr<const Plan> plan = nullptr;
    bool earlierBasisKey = false;  // the file named the earlier key (kEarlierBasisNote)
};

// Where the reference is a plan at a speed other than `rpm`: the sentence
// that says it is compared at `rpm`; none otherwise.
std::optional<Phrase> ReferenceSpeedNote(const Reference& reference, double rpm, calc::DecimalSeparator separator);

// A cylinder as a reference: its exhaust, transfer and blowdown STA, and its
// intake STA where it has a piston-port inlet.
Reference ReferenceFromPlan(const PlanFigures& figures, const std::string& name, const std::string& source);

// A published set (see res/references/), checked; a ProfileError names what
// is wrong with it by file and path.
Reference ParseReference(std::string_view text, const std::string& fileName);

// The published set shipped with portcalc (res/references/): Jennings'
// bands from his Cycle magazine article.
extern const char* const kJenningsBandsJson;
Reference JenningsReference();

// A file as a reference: a reference set ("format": "portcalc-reference") or
// a profile, whose plan's own figures are the reference.
Reference ReadReferenceFile(const std::string& path);

// Whether a figure could be held against the reference's: a ratio and a
// speed need a figure on both sides, and finite results.
enum class Compared {
    Yes,
    PlanHasNone,
    ReferenceHasNone,
    NoBand,  // the reference gives no figure for the item at all
};

// Where the plan's figure lies against the band (its ends belong to it).
enum class Verdict { Below, Within, Above };
const char* VerdictKey(Verdict verdict);    // "below", "within", "above"
const char* VerdictWords(Verdict verdict);  // "below the band", translatable

// Why a row has no ratio, in words (none for a row that has one).
const char* NothingToCompare(Compared compared);

struct ReferenceRow {
    ReferenceItem item;
    double planSPerM;  // measured on the reference's basis
    ReferenceBand band;
    Compared compared;
    // plan / reference, at each end of the band; only where compared.
    double ratioLow;
    double ratioHigh;
    // At fixed geometry STA falls as 1/rpm: the speed at which this plan's
    // ports give the low and the high end of the band.
    double rpmForLow;
    double rpmForHigh;
    // And the band's middle: where a tuner would aim.
    double rpmForMiddle;
    std::optional<Verdict> verdict;  // only where compared
};

// One row for each band the reference has and the plan has a figure for,
// then one (Compared::NoBand) for each item the reference gives no band for.
std::vector<ReferenceRow> CompareWithReference(const PlanFigures& figures, double rpm, const Reference& reference);

}  // namespace portcalc::plan
