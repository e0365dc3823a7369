// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference.h"

#include <algorithm>

#include <cmath>
#include <nlohmann/json.hpp>

#include "file_io.h"
#include "number_text.h"
#include "json_reader.h"
#include "profile.h"
#include "profile_error.h"
#include "rules.h"
#include "wording.h"

namespace portcalc::plan {
namespace {

using Json = nlohmann::json;

// s·cm²/cm³ = s/cm, and a metre has a hundred centimetres.
constexpr double kSPerMPerSCm2PerCm3 = 100.0;

// A band figure must be one a port could have: the published bands lie near
// 0.01 s/m, a whole cylinder's STA at a crawl near 1. Beyond these a ratio
// or a speed would print hundreds of digits or overflow.
constexpr double kLowestBandSPerM = 1e-6;
constexpr double kHighestBandSPerM = 1.0;

constexpr std::size_t kMaxBands = 16;
constexpr std::size_t kMaxTextBytes = 2000;

[[noreturn]] void Fail(const std::string& file, const std::string& where, const std::string& what)
{
    throw ProfileError(file + ": " + where + ": " + what);
}

std::string Text(const Json& object, const char* key, const std::string& file)
{
    if (!object.contains(key) || !object.at(key).is_string()) {
        Fail(file, key, "must be a text");
    }
    std::string text = object.at(key).get<std::string>();
    if (text.empty() || text.size() > kMaxTextBytes) {
        Fail(file, key, "must be a text of 1 to " + std::to_string(kMaxTextBytes) + " bytes");
    }
    return text;
}

// A band's end, in s/m: refused beyond what a port could have, the bounds
// said in the file's own unit.
double Figure(const Json& band, const char* key, const std::string& where, StaUnit unit, const std::string& file)
{
    const std::string path = where + "." + key;
    const std::string bounds = "must be from " + calc::NumberToText(InUnit(kLowestBandSPerM, unit), U'.') + " to " +
                               calc::NumberToText(InUnit(kHighestBandSPerM, unit), U'.') + " " + UnitKey(unit);
    if (!band.contains(key) || !band.at(key).is_number()) {
        Fail(file, path, "must be a number; " + bounds);
    }
    const double sPerM = band.at(key).get<double>() * (unit == StaUnit::SecondsPerMetre ? 1.0 : kSPerMPerSCm2PerCm3);
    if (!(sPerM >= kLowestBandSPerM && sPerM <= kHighestBandSPerM)) {
        Fail(file, path, bounds);
    }
    return sPerM;
}

// Fields a reference set does not have are refused rather than ignored: a
// misspelt "hihg" would otherwise leave a band its author did not mean.
void OnlyKnownFields(const Json& object, std::initializer_list<const char*> known, const std::string& where,
                     const std::string& file)
{
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(known.begin(), known.end(), [&key](const char* k) { return key == k; })) {
            Fail(file, where.empty() ? ShownKey(key) : where + "." + ShownKey(key), "is not a field of a reference set");
        }
    }
}

bool IsReferenceSet(const Json& json)
{
    return json.is_object() && json.contains("format") && json.at("format") == "portcalc-reference";
}

}  // namespace

const char* const kStaDefinition = QT_TRANSLATE_NOOP(
    "PlanColumns",
    "STA is the port's open area integrated over its whole open period (the blowdown's from exhaust opening to "
    "transfer opening), times the time of one degree, divided by the swept volume.");
const char* const kEarlierBasisNote =
    QT_TRANSLATE_NOOP("PlanColumns", "The file names the basis \"opening-half-mean-area\" of earlier versions, "
                                     "which doubled its bands; they are read as published, as Jennings' measure.");

const char* BasisKey(StaBasis basis)
{
    return basis == StaBasis::WholeOpenPeriod ? "whole-open-period" : "jennings-half-opening";
}

// Jennings gives T as the whole port-open period in seconds and the area as
// the port's opening at the half-way mark in degrees from opening to BDC:
// G. Jennings' time-area article in Cycle magazine, its formula and bands as
// quoted in the dirtrider.net thread "Eric, port time-area formula"
// (https://dirtrider.net/forums3/threads/eric-port-time-area-formula.180640).
const char* BasisNote(StaBasis basis)
{
    if (basis == StaBasis::WholeOpenPeriod) {
        return nullptr;
    }
    return QT_TRANSLATE_NOOP(
        "PlanColumns",
        "The bands are Jennings' measure, so this plan's figures are taken as he took them: each port's area open "
        "half-way in crank angle between its opening and BDC (a piston-port intake's: TDC), times its whole open "
        "time, divided by the swept volume (G. Jennings, time-area article in Cycle magazine, as quoted in the "
        "dirtrider.net thread \"Eric, port time-area formula\"). Blowdown has no Jennings band.");
}

double InUnit(double staSPerM, StaUnit unit)
{
    return unit == StaUnit::SecondsPerMetre ? staSPerM : staSPerM / kSPerMPerSCm2PerCm3;
}

const char* UnitText(StaUnit unit) { return unit == StaUnit::SecondsPerMetre ? "s/m" : "s·cm²/cm³"; }

int UnitDecimals(StaUnit unit) { return unit == StaUnit::SecondsPerMetre ? 6 : 8; }

const char* UnitKey(StaUnit unit) { return unit == StaUnit::SecondsPerMetre ? "s/m" : "s-cm2/cm3"; }

std::optional<StaUnit> UnitFromKey(std::string_view key)
{
    for (StaUnit unit : {StaUnit::SecondsPerMetre, StaUnit::SecondCm2PerCm3}) {
        if (key == UnitKey(unit)) {
            return unit;
        }
    }
    return std::nullopt;
}

const char* ItemKey(ReferenceItem item)
{
    switch (item) {
    case ReferenceItem::Exhaust: return "exhaust";
    case ReferenceItem::Transfer: return "transfer";
    case ReferenceItem::Blowdown: return "blowdown";
    case ReferenceItem::Inlet: return "inlet";
    }
    return "";
}

Reference ReferenceFromPlan(const PlanFigures& figures, const std::string& name, const std::string& source)
{
    Reference r{name, source, StaBasis::WholeOpenPeriod, {}};
    r.bands.push_back({ReferenceItem::Exhaust, figures.exhaustStaSPerM, figures.exhaustStaSPerM});
    r.bands.push_back({ReferenceItem::Transfer, figures.transferStaSPerM, figures.transferStaSPerM});
    if (figures.blowdown) {
        r.bands.push_back({ReferenceItem::Blowdown, figures.blowdown->staSPerM, figures.blowdown->staSPerM});
    }
    if (HasInlet(figures)) {
        r.bands.push_back({ReferenceItem::Inlet, figures.inletStaSPerM, figures.inletStaSPerM});
    }
    return r;
}

namespace {

Reference ReferenceOfJson(const Json& json, const std::string& fileName)
{
    if (!IsReferenceSet(json)) {
        Fail(fileName, "format", "must be \"portcalc-reference\"");
    }
    OnlyKnownFields(json, {"format", "version", "name", "source", "unit", "basis", "bands"}, "", fileName);
    if (!json.contains("version") || !json.at("version").is_number_integer() || json.at("version") != 1) {
        Fail(fileName, "version", "must be 1");
    }
    Reference r;
    r.name = Text(json, "name", fileName);
    r.source = Text(json, "source", fileName);
    const std::string unit = Text(json, "unit", fileName);
    const auto inUnit = UnitFromKey(unit);
    if (!inUnit) {
        Fail(fileName, "unit", "must be \"s/m\" or \"s-cm2/cm3\"");
    }
    const std::string basis = Text(json, "basis", fileName);
    if (basis == BasisKey(StaBasis::WholeOpenPeriod)) {
        r.basis = StaBasis::WholeOpenPeriod;
    } else if (basis == BasisKey(StaBasis::JenningsHalfOpening)) {
        r.basis = StaBasis::JenningsHalfOpening;
    } else if (basis == "opening-half-mean-area") {
        // What earlier versions called Jennings' bands, and doubled.
        r.basis = StaBasis::JenningsHalfOpening;
        r.earlierBasisKey = true;
    } else {
        Fail(fileName, "basis", "must be \"whole-open-period\" or \"jennings-half-opening\"");
    }
    if (!json.contains("bands") || !json.at("bands").is_array() || json.at("bands").empty()) {
        Fail(fileName, "bands", "must be a list of at least one band");
    }
    const Json& bands = json.at("bands");
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::string where = "bands[" + std::to_string(i) + "]";
        const Json& band = bands[i];
        if (band.is_object()) {
            OnlyKnownFields(band, {"item", "low", "high"}, where, fileName);
        }
        if (!band.is_object() || !band.contains("item") || !band.at("item").is_string()) {
            Fail(fileName, where + ".item", "must be \"exhaust\", \"transfer\", \"blowdown\" or \"inlet\"");
        }
        const std::string key = band.at("item").get<std::string>();
        std::optional<ReferenceItem> item;
        for (ReferenceItem candidate : kReferenceItems) {
            if (key == ItemKey(candidate)) {
                item = candidate;
            }
        }
        if (!item) {
            Fail(fileName, where + ".item", "must be \"exhaust\", \"transfer\", \"blowdown\" or \"inlet\"");
        }
        const bool twice = std::any_of(r.bands.begin(), r.bands.end(),
                                       [&](const ReferenceBand& earlier) { return earlier.item == *item; });
        if (twice) {
            Fail(fileName, where + ".item", "\"" + key + "\" has a band already; give each item once");
        }
        if (*item == ReferenceItem::Blowdown && r.basis == StaBasis::JenningsHalfOpening) {
            Fail(fileName, where + ".item", "Jennings' measure has no blowdown; give it on \"whole-open-period\"");
        }
        const double low = Figure(band, "low", where, *inUnit, fileName);
        const double high = Figure(band, "high", where, *inUnit, fileName);
        if (high < low) {
            Fail(fileName, where + ".high", "must not be below low");
        }
        r.bands.push_back({*item, low, high});
    }
    return r;
}

}  // namespace

Reference ParseReference(std::string_view text, const std::string& fileName)
{
    return ReferenceOfJson(ReadJson(text, fileName, kMaxBands), fileName);
}

Reference JenningsReference() { return ParseReference(kJenningsBandsJson, "jennings-cycle-bands.json"); }

Reference ReadReferenceFile(const std::string& path)
{
    constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
    const std::string text = ReadRegularFile(path, kMaxBytes);
    // Told apart by the format the file declares, not by text it merely
    // contains: a profile's name or notes may say anything.
    std::string_view content = text;
    if (content.substr(0, 3) == "\xEF\xBB\xBF") {
        content.remove_prefix(3);
    }
    const Json json = ReadJson(content, path, kMaxPorts);
    if (IsReferenceSet(json)) {
        return ReferenceOfJson(json, path);
    }
    const Plan plan = ParseProfile(text, path);
    Reference r = ReferenceFromPlan(EvaluatePlan(plan), plan.name.empty() ? path : plan.name, path);
    auto kept = std::make_shared<Plan>(plan);
    kept->baseline.reset();
    r.plan = std::move(kept);
    return r;
}

std::optional<Phrase> ReferenceSpeedNote(const Reference& reference, double rpm, calc::DecimalSeparator separator)
{
    if (!reference.plan || reference.plan->engine.rpm == rpm) {
        return std::nullopt;
    }
    return PlanWords(QT_TRANSLATE_NOOP("PlanColumns",
                                       "The reference plan runs at %1 rpm; it is compared at this plan's "
                                       "%2 rpm, so only the ports differ."),
                     {calc::NumberToText(reference.plan->engine.rpm, separator), calc::NumberToText(rpm, separator)});
}

const char* NothingToCompare(Compared compared)
{
    switch (compared) {
    case Compared::Yes: return nullptr;
    case Compared::PlanHasNone: return QT_TRANSLATE_NOOP("PlanColumns", "nothing to compare: the plan has no such figure");
    case Compared::ReferenceHasNone:
        return QT_TRANSLATE_NOOP("PlanColumns", "nothing to compare: the reference's figure is 0 or too small");
    case Compared::NoBand: return QT_TRANSLATE_NOOP("PlanColumns", "no band: the reference gives no figure for it");
    }
    return nullptr;
}

const char* VerdictKey(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Below: return "below";
    case Verdict::Within: return "within";
    case Verdict::Above: return "above";
    }
    return "";
}

const char* VerdictWords(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Below: return QT_TRANSLATE_NOOP("PlanColumns", "below the band");
    case Verdict::Within: return QT_TRANSLATE_NOOP("PlanColumns", "within the band");
    case Verdict::Above: return QT_TRANSLATE_NOOP("PlanColumns", "above the band");
    }
    return "";
}

std::vector<ReferenceRow> CompareWithReference(const PlanFigures& figures, double rpm, const Reference& reference)
{
    const bool jennings = reference.basis == StaBasis::JenningsHalfOpening;
    auto planFigure = [&](ReferenceItem item) -> std::optional<double> {
        switch (item) {
        case ReferenceItem::Exhaust: return jennings ? figures.exhaustJenningsSPerM : figures.exhaustStaSPerM;
        case ReferenceItem::Transfer: return jennings ? figures.transferJenningsSPerM : figures.transferStaSPerM;
        case ReferenceItem::Blowdown:
            // Jennings measured no blowdown, so a set on his basis holds no
            // band for it: the row shows the STA and says "no band".
            return figures.blowdown ? std::optional<double>(figures.blowdown->staSPerM) : std::nullopt;
        case ReferenceItem::Inlet:
            if (!HasInlet(figures)) {
                return std::nullopt;
            }
            return jennings ? figures.inletJenningsSPerM : figures.inletStaSPerM;
        }
        return std::nullopt;
    };
    // A reference plan at another speed: its figures at this plan's speed.
    std::vector<ReferenceBand> bands = reference.bands;
    if (reference.plan && reference.plan->engine.rpm != rpm) {
        PlanQuestions atThisSpeed;
        atThisSpeed.rpm = rpm;
        bands = ReferenceFromPlan(EvaluatePlan(*reference.plan, atThisSpeed), reference.name, reference.source).bands;
    }
    std::vector<ReferenceRow> rows;
    for (const ReferenceBand& band : bands) {
        const std::optional<double> figure = planFigure(band.item);
        if (!figure) {
            continue;
        }
        const double plan = *figure;
        const double middle = (band.lowSPerM + band.highSPerM) / 2;
        ReferenceRow row{band.item,
                         plan,
                         band,
                         Compared::Yes,
                         plan / band.lowSPerM,
                         plan / band.highSPerM,
                         rpm * plan / band.lowSPerM,
                         rpm * plan / band.highSPerM,
                         rpm * plan / middle,
                         plan < band.lowSPerM    ? Verdict::Below
                         : plan > band.highSPerM ? Verdict::Above
                                                 : Verdict::Within};
        // A plan without transfer ports, or a reference of none (or of a
        // figure so small that the ratio overflows): there is nothing to
        // compare, and no infinity is printed as a ratio.
        const bool finite = std::isfinite(row.ratioLow) && std::isfinite(row.ratioHigh) &&
                            std::isfinite(row.rpmForLow) && std::isfinite(row.rpmForHigh) &&
                            std::isfinite(row.rpmForMiddle);
        if (!(plan > 0)) {
            row = {band.item, plan, band, Compared::PlanHasNone, 0, 0, 0, 0, 0, std::nullopt};
        } else if (!(band.lowSPerM > 0) || !finite) {
            row = {band.item, plan, band, Compared::ReferenceHasNone, 0, 0, 0, 0, 0, std::nullopt};
        }
        rows.push_back(row);
    }
    // Said plainly: the reference has no band for the item.
    for (const ReferenceItem item : kReferenceItems) {
        const bool banded = std::any_of(reference.bands.begin(), reference.bands.end(),
                                        [item](const ReferenceBand& band) { return band.item == item; });
        const std::optional<double> figure = planFigure(item);
        if (!banded && figure) {
            rows.push_back({item, *figure, {item, 0, 0}, Compared::NoBand, 0, 0, 0, 0, 0, std::nullopt});
        }
    }
    return rows;
}

}  // namespace portcalc::plan
