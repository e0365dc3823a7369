// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "checks.h"
#include "fields.h"
#include "file_io.h"
#include "json_reader.h"
#include "plan_columns.h"

namespace portcalc::plan {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxProfileBytes = 16 * 1024 * 1024;
constexpr std::size_t kLongestSuggestedKey = 40;

const std::vector<std::string> kTopFields = {"format", "version",  "name", "engine", "ports", "gasket_change_mm",
                                             "notes",  "baseline", "head", "pipe", "length_unit"};
const std::vector<std::string> kHeadFields = {"volume_cm3", "trapped_cr", "squish_area_ratio", "squish_clearance_mm",
                                              "crankcase_volume_cm3"};
const std::vector<std::string> kPipeFields = {"method", "header_diameter_mm", "diffuser_half_angle_deg",
                                              "baffle_half_angle_deg", "gas_temperature_c", "weld_allowance_mm"};

const std::vector<std::string> kBaselineFields = {"name", "engine", "ports"};
// The engine's and a port's keys are those of the plan's fields.
const std::vector<std::string>& FieldKeys(bool ofPort)
{
    static const auto keysOf = [](bool port) {
        std::vector<std::string> keys;
        for (const Field& field : plan::Fields()) {
            if (port ? field.OfPort() : OfEngine(field.id)) {
                keys.emplace_back(field.key);
            }
        }
        return keys;
    };
    static const std::vector<std::string> engine = keysOf(false);
    static const std::vector<std::string> port = keysOf(true);
    return ofPort ? port : engine;
}

std::size_t EditDistance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Checks one JSON object against the fields it may have, naming what is wrong
// by its path in the file.
class Fields {
public:
    Fields(const Json& object, std::string path, const std::vector<std::string>& known, const std::string& file)
        : object_(object), path_(std::move(path)), file_(file)
    {
        if (!object_.is_object()) {
            Fail(path_, "must be an object");
        }
        for (const auto& [key, value] : object_.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                Fail(Path(key), "unknown field" + Suggestion(key, known));
            }
        }
    }

    bool Has(const std::string& key) const { return object_.contains(key); }

    const Json& Required(const std::string& key) const
    {
        if (!Has(key)) {
            Fail(Path(key), "is missing");
        }
        return object_.at(key);
    }

    double Number(const std::string& key) const
    {
        const Json& value = Required(key);
        if (!value.is_number()) {
            Fail(Path(key), "must be a number");
        }
        return value.get<double>();
    }

    double Positive(const std::string& key) const
    {
        const double value = Number(key);
        if (!(value > 0)) {
            Fail(Path(key), "must be greater than 0");
        }
        return value;
    }

    std::string Text(const std::string& key) const
    {
        const Json& value = Required(key);
        if (!value.is_string()) {
            Fail(Path(key), "must be a text");
        }
        return value.get<std::string>();
    }

    std::string Path(const std::string& key) const
    {
        return path_.empty() ? ShownKey(key) : path_ + "." + ShownKey(key);
    }

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const
    {
        throw ProfileError(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }

private:
    static std::string Suggestion(const std::string& key, const std::vector<std::string>& known)
    {
        // A long key is no typing slip, and comparing it would take long.
        if (key.size() > kLongestSuggestedKey) {
            return {};
        }
        const auto nearest = std::min_element(known.begin(), known.end(), [&](const auto& a, const auto& b) {
            return EditDistance(key, a) < EditDistance(key, b);
        });
        if (nearest != known.end() && EditDistance(key, *nearest) <= std::max<std::size_t>(2, key.size() / 3)) {
            return " (did you mean '" + *nearest + "'?)";
        }
        return {};
    }

    const Json& object_;
    std::string path_;
    const std::string& file_;
};

std::optional<double> OptionalNumber(const Fields& f, const std::string& key)
{
    return f.Has(key) ? std::optional<double>(f.Number(key)) : std::nullopt;
}

// The reader checks what JSON can get wrong (types, names, what must be
// given); CheckPlan then checks the values, for files and edits alike.
Engine ReadEngine(const Fields& f)
{
    Engine e;
    for (const Field& field : plan::Fields()) {
        if (field.number.engine != nullptr) {
            e.*field.number.engine = f.Number(field.key);
        } else if (field.number.optionalOfEngine != nullptr) {
            e.*field.number.optionalOfEngine = OptionalNumber(f, field.key);
        }
    }
    return e;
}

Port ReadPort(const Fields& f)
{
    Port p;
    p.name = f.Text("name");
    const std::string kind = f.Text("kind");
    const auto* known = std::find_if(std::begin(kPortKinds), std::end(kPortKinds),
                                     [&](PortKind k) { return kind == KindKey(k); });
    if (known == std::end(kPortKinds)) {
        f.Fail(f.Path("kind"), "must be \"exhaust\", \"transfer\" or \"inlet\"");
    } else {
        p.kind = *known;
    }
    if (f.Has("timing_deg") == f.Has("edge_mm")) {
        f.Fail(f.Path("timing_deg"), "give exactly one of timing_deg and edge_mm");
    }
    if (f.Has("timing_deg")) {
        p.edge = {UpperEdge::Given::Timing, f.Number("timing_deg")};
    } else {
        p.edge = {UpperEdge::Given::Height, f.Number("edge_mm")};
    }
    // In the table's order: the first fault of a port is the one said.
    for (const Field& field : plan::Fields()) {
        const NumberPlace& place = field.number;
        if (field.id == FieldId::Count && f.Has(field.key)) {
            const Json& count = f.Required(field.key);
            // Unsigned first: a huge count must not wrap round to a small one.
            if (!count.is_number_unsigned() || count.get<std::uint64_t>() < 1 ||
                count.get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxCount)) {
                f.Fail(f.Path(field.key), "must be a whole number from 1 to " + std::to_string(kMaxCount));
            }
            p.count = static_cast<int>(count.get<std::uint64_t>());
        } else if (place.port != nullptr) {
            p.*place.port = place.absent && !f.Has(field.key) ? *place.absent : f.Number(field.key);
        } else if (place.optionalOfPort != nullptr && f.Has(field.key)) {
            p.*place.optionalOfPort = f.Number(field.key);
        }
    }
    return p;
}

// What a plan and its baseline have alike: the name, the engine, the ports.
void ReadPlanBody(const Fields& f, const std::string& prefix, const std::string& fileName, Plan& plan)
{
    if (f.Has("name")) {
        plan.name = f.Text("name");
    }
    plan.engine = ReadEngine(Fields(f.Required("engine"), prefix + "engine", FieldKeys(false), fileName));
    const Json& ports = f.Required("ports");
    if (!ports.is_array()) {
        f.Fail(f.Path("ports"), "must be a list");
    }
    plan.ports.reserve(ports.size());
    for (std::size_t i = 0; i < ports.size(); ++i) {
        plan.ports.push_back(
            ReadPort(Fields(ports[i], prefix + "ports[" + std::to_string(i) + "]", FieldKeys(true), fileName)));
    }
}

// The values' rules are CheckPlan's; the reader checks what JSON can get wrong.
HeadSetup ReadHead(const Fields& f)
{
    HeadSetup head;
    if (f.Has("volume_cm3") == f.Has("trapped_cr")) {
        f.Fail(f.Path("volume_cm3"), "give exactly one of volume_cm3 and trapped_cr");
    }
    head.volumeCm3 = OptionalNumber(f, "volume_cm3");
    head.trappedCr = OptionalNumber(f, "trapped_cr");
    if (f.Has("squish_area_ratio") != f.Has("squish_clearance_mm")) {
        f.Fail(f.Path("squish_area_ratio"), "give both squish_area_ratio and squish_clearance_mm, or neither");
    }
    head.squishAreaRatio = OptionalNumber(f, "squish_area_ratio");
    head.squishClearanceMm = OptionalNumber(f, "squish_clearance_mm");
    head.crankcaseVolumeCm3 = OptionalNumber(f, "crankcase_volume_cm3");
    return head;
}

PipeSetup ReadPipe(const Fields& f)
{
    PipeSetup pipe;
    if (f.Has("method")) {
        const std::optional<PipeMethod> method = PipeMethodNamed(f.Text("method"));
        if (!method) {
            f.Fail(f.Path("method"), "must be \"jennings\" or \"gas-temperature\"");
        }
        pipe.method = *method;
    }
    pipe.headerDiameterMm = OptionalNumber(f, "header_diameter_mm");
    pipe.diffuserHalfAngleDeg = OptionalNumber(f, "diffuser_half_angle_deg").value_or(kDefaultDiffuserHalfAngleDeg);
    pipe.baffleHalfAngleDeg = OptionalNumber(f, "baffle_half_angle_deg").value_or(kDefaultBaffleHalfAngleDeg);
    pipe.gasTemperatureC = OptionalNumber(f, "gas_temperature_c");
    pipe.weldAllowanceMm = OptionalNumber(f, "weld_allowance_mm").value_or(0);
    return pipe;
}

nlohmann::ordered_json HeadSetupJson(const HeadSetup& head)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    const auto put = [&](const char* key, const std::optional<double>& value) {
        if (value) {
            json[key] = *value;
        }
    };
    put("volume_cm3", head.volumeCm3);
    put("trapped_cr", head.trappedCr);
    put("squish_area_ratio", head.squishAreaRatio);
    put("squish_clearance_mm", head.squishClearanceMm);
    put("crankcase_volume_cm3", head.crankcaseVolumeCm3);
    return json;
}

nlohmann::ordered_json PipeSetupJson(const PipeSetup& pipe)
{
    nlohmann::ordered_json json;
    json["method"] = PipeMethodWord(pipe.method);
    if (pipe.headerDiameterMm) {
        json["header_diameter_mm"] = *pipe.headerDiameterMm;
    }
    json["diffuser_half_angle_deg"] = pipe.diffuserHalfAngleDeg;
    json["baffle_half_angle_deg"] = pipe.baffleHalfAngleDeg;
    if (pipe.gasTemperatureC) {
        json["gas_temperature_c"] = *pipe.gasTemperatureC;
    }
    if (pipe.weldAllowanceMm > 0) {
        json["weld_allowance_mm"] = pipe.weldAllowanceMm;
    }
    return json;
}

nlohmann::ordered_json EngineJson(const Engine& e)
{
    nlohmann::ordered_json engine;
    for (const Field& field : plan::Fields()) {
        if (field.number.optionalOfEngine != nullptr && (e.*field.number.optionalOfEngine).has_value()) {
            engine[field.key] = *(e.*field.number.optionalOfEngine);
        }
        if (field.number.engine != nullptr) {
            engine[field.key] = e.*field.number.engine;
        }
    }
    return engine;
}

// In the order of the table: a file reads as the window's columns do.
nlohmann::ordered_json PortsJson(const std::vector<Port>& ports)
{
    using Ordered = nlohmann::ordered_json;
    Ordered list = Ordered::array();
    for (const Port& p : ports) {
        Ordered port;
        for (const Field& field : plan::Fields()) {
            const NumberPlace& place = field.number;
            if (field.id == FieldId::PortName) {
                port[field.key] = p.name;
            } else if (field.id == FieldId::Kind) {
                port[field.key] = KindKey(p.kind);
            } else if (field.id == FieldId::Timing && p.edge.given == UpperEdge::Given::Timing) {
                port[field.key] = p.edge.value;
            } else if (field.id == FieldId::Edge && p.edge.given == UpperEdge::Given::Height) {
                port[field.key] = p.edge.value;
            } else if (field.id == FieldId::Count) {
                port[field.key] = p.count;
            } else if (place.port != nullptr) {
                if (!(place.omittedWhenAbsent && place.absent && p.*place.port == *place.absent)) {
                    port[field.key] = p.*place.port;
                }
            } else if (place.optionalOfPort != nullptr && p.*place.optionalOfPort) {
                port[field.key] = *(p.*place.optionalOfPort);
            }
        }
        list.push_back(std::move(port));
    }
    return list;
}

}  // namespace

namespace {

enum class Rules { Checked, LeftToCaller };

Plan Parse(std::string_view text, const std::string& fileName, Rules rules)
{
    // A text of a byte-order mark is what some editors save; it is no content.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    const Json json = ReadJson(text, fileName, kMaxPorts);
    const Fields top(json, "", kTopFields, fileName);
    if (top.Text("format") != "portcalc-plan") {
        top.Fail("format", "must be \"portcalc-plan\"");
    }
    const Json& version = top.Required("version");
    if (!version.is_number_integer()) {
        top.Fail("version", "must be a whole number");
    }
    if (!version.is_number_unsigned() || version.get<std::uint64_t>() < 1) {
        top.Fail("version", "must be 1 or more");
    }
    if (version.get<std::uint64_t>() > static_cast<std::uint64_t>(kProfileVersion)) {
        top.Fail("version", "is " + version.dump() + ", newer than this portcalc reads (" +
                                std::to_string(kProfileVersion) + "); update portcalc");
    }
    Plan plan;
    ReadPlanBody(top, "", fileName, plan);
    if (top.Has("gasket_change_mm")) {
        plan.gasketChange = top.Number("gasket_change_mm");
    }
    if (top.Has("notes")) {
        plan.notes = top.Text("notes");
    }
    if (top.Has("length_unit")) {
        const std::optional<LengthUnit> unit = UnitNamed(top.Text("length_unit"));
        if (!unit) {
            top.Fail("length_unit", "must be \"mm\" or \"in\"");
        }
        plan.lengthUnit = *unit;
    }
    if (top.Has("head")) {
        plan.head = ReadHead(Fields(top.Required("head"), "head", kHeadFields, fileName));
    }
    if (top.Has("pipe")) {
        plan.pipe = ReadPipe(Fields(top.Required("pipe"), "pipe", kPipeFields, fileName));
    }
    if (rules == Rules::Checked) {
        if (const auto problem = CheckPlan(plan)) {
            top.Fail("", problem->Text());
        }
    }
    if (top.Has("baseline")) {
        const Fields fields(top.Required("baseline"), "baseline", kBaselineFields, fileName);
        auto baseline = std::make_shared<Plan>();
        ReadPlanBody(fields, "baseline.", fileName, *baseline);
        if (const auto problem = CheckPlan(*baseline)) {
            top.Fail("baseline", problem->Text());
        }
        plan.baseline = std::move(baseline);
    }
    return plan;
}

}  // namespace

Plan ParseProfile(std::string_view text, const std::string& fileName)
{
    return Parse(text, fileName, Rules::Checked);
}

Plan ParseProfileFields(std::string_view text, const std::string& fileName)
{
    return Parse(text, fileName, Rules::LeftToCaller);
}

Plan ReadProfile(const std::string& path) { return ParseProfile(ReadRegularFile(path, kMaxProfileBytes), path); }

std::string ProfileText(const Plan& plan)
{
    using Ordered = nlohmann::ordered_json;
    Ordered json;
    json["format"] = "portcalc-plan";
    json["version"] = kProfileVersion;
    json["name"] = plan.name;
    json["engine"] = EngineJson(plan.engine);
    json["ports"] = PortsJson(plan.ports);
    if (plan.gasketChange) {
        json["gasket_change_mm"] = *plan.gasketChange;
    }
    if (!plan.notes.empty()) {
        json["notes"] = plan.notes;
    }
    // Millimetres, the unit of every value in the file, go without saying.
    if (plan.lengthUnit != LengthUnit::Mm) {
        json["length_unit"] = UnitSymbol(plan.lengthUnit);
    }
    if (plan.head) {
        json["head"] = HeadSetupJson(*plan.head);
    }
    if (plan.pipe) {
        json["pipe"] = PipeSetupJson(*plan.pipe);
    }
    if (plan.baseline) {
        json["baseline"] = {{"name", plan.baseline->name},
                            {"engine", EngineJson(plan.baseline->engine)},
                            {"ports", PortsJson(plan.baseline->ports)}};
    }
    return json.dump(2) + "\n";
}

void SaveProfile(const Plan& plan, const std::string& path, ReadOnly readOnly)
{
    WriteFileAtomically(path, ProfileText(plan), readOnly);
}

}  // namespace portcalc::plan
