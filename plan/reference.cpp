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
#include "wording.h"

namespace portcalc::plan {
namespace {

using Json = nlohmann::json;

// s·cm²/cm³ = s/cm, and a metre has a hundred centimetres.
constexpr double kSPerMPerSCm2PerCm3 = 100.0;

// A port symmetric about BDC uncovers in its opening half exactly what it
// covers again in its closing half: the whole period's integral is twice the
// opening half's, and the opening half's mean area times its time is that
// half's integral.
constexpr double kHalfToWholePeriod = 2.0;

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

double Figure(const Json& band, const char* key, const std::string& where, const std::string& file)
{
    if (!band.contains(key) || !band.at(key).is_number()) {
        Fail(file, where + "." + key, "must be a number");
    }
    const double value = band.at(key).get<double>();
    if (!(value > 0 && std::isfinite(value))) {
        Fail(file, where + "." + key, "must be greater than 0");
    }
    return value;
}

}  // namespace

const char* const kStaDefinition = QT_TRANSLATE_NOOP(
    "PlanColumns",
    "STA is the port's open area integrated over its whole open period (the blowdown's from exhaust opening to "
    "transfer opening), times the time of one degree, divided by the swept volume.");
const char* const kHalfBasisNote = QT_TRANSLATE_NOOP(
    "PlanColumns",
    "A band on the mean-area basis (mean open area over the opening half × that half's time) is doubled: a port "
    "symmetric about BDC closes as it opens, so its whole open period integrates twice its opening half.");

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
    Reference r{name, source, {}, {}};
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

Reference ParseReference(std::string_view text, const std::string& fileName)
{
    const Json json = ReadJson(text, fileName, kMaxBands);
    if (!json.is_object() || !json.contains("format") || json.at("format") != "portcalc-reference") {
        Fail(fileName, "format", "must be \"portcalc-reference\"");
    }
    if (!json.contains("version") || json.at("version") != 1) {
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
    double factor = 1.0;
    if (basis == "opening-half-mean-area") {
        factor = kHalfToWholePeriod;
        r.basis = kHalfBasisNote;
    } else if (basis != "whole-open-period") {
        Fail(fileName, "basis", "must be \"whole-open-period\" or \"opening-half-mean-area\"");
    }
    const double toSPerM = (*inUnit == StaUnit::SecondsPerMetre ? 1.0 : kSPerMPerSCm2PerCm3) * factor;
    if (!json.contains("bands") || !json.at("bands").is_array() || json.at("bands").empty()) {
        Fail(fileName, "bands", "must be a list of at least one band");
    }
    const Json& bands = json.at("bands");
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::string where = "bands[" + std::to_string(i) + "]";
        const Json& band = bands[i];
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
        const double low = Figure(band, "low", where, fileName);
        const double high = Figure(band, "high", where, fileName);
        if (high < low) {
            Fail(fileName, where + ".high", "must not be below low");
        }
        r.bands.push_back({*item, low * toSPerM, high * toSPerM});
    }
    return r;
}

Reference HandbookReference() { return ParseReference(kHandbookBandsJson, "jennings-handbook-bands.json"); }

Reference ReadReferenceFile(const std::string& path)
{
    constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
    const std::string text = ReadRegularFile(path, kMaxBytes);
    if (text.find("\"portcalc-reference\"") != std::string::npos) {
        return ParseReference(text, path);
    }
    const Plan plan = ParseProfile(text, path);
    Reference r = ReferenceFromPlan(EvaluatePlan(plan), plan.name.empty() ? path : plan.name, path);
    auto kept = std::make_shared<Plan>(plan);
    kept->baseline.reset();
    r.plan = std::move(kept);
    return r;
}

std::optional<Sentence> ReferenceSpeedNote(const Reference& reference, double rpm, calc::DecimalSeparator separator)
{
    if (!reference.plan || reference.plan->engine.rpm == rpm) {
        return std::nullopt;
    }
    return Sentence{QT_TRANSLATE_NOOP("PlanColumns", "The reference plan runs at %1 rpm; it is compared at this plan's "
                                                     "%2 rpm, so only the ports differ."),
                    {calc::NumberToText(reference.plan->engine.rpm, separator), calc::NumberToText(rpm, separator)}};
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
    auto planFigure = [&](ReferenceItem item) -> std::optional<double> {
        switch (item) {
        case ReferenceItem::Exhaust: return figures.exhaustStaSPerM;
        case ReferenceItem::Transfer: return figures.transferStaSPerM;
        case ReferenceItem::Blowdown:
            return figures.blowdown ? std::optional<double>(figures.blowdown->staSPerM) : std::nullopt;
        case ReferenceItem::Inlet: return HasInlet(figures) ? std::optional<double>(figures.inletStaSPerM) : std::nullopt;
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
