// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace portcalc::plan {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxProfileBytes = 16 * 1024 * 1024;

const std::vector<std::string> kTopFields = {"format", "version", "name", "engine", "ports"};
const std::vector<std::string> kEngineFields = {"bore_mm", "stroke_mm", "rod_mm", "deck_mm", "rpm"};
const std::vector<std::string> kPortFields = {"name",     "kind",    "timing_deg",       "edge_mm",
                                              "width_mm", "count",   "corner_radius_mm", "bottom_mm"};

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

    std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const
    {
        throw ProfileError(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }

private:
    static std::string Suggestion(const std::string& key, const std::vector<std::string>& known)
    {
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

Engine ReadEngine(const Fields& f)
{
    Engine e;
    e.bore = f.Positive("bore_mm");
    e.stroke = f.Positive("stroke_mm");
    e.rod = f.Positive("rod_mm");
    e.deck = f.Number("deck_mm");
    e.rpm = f.Positive("rpm");
    if (!(e.rod > e.stroke / 2)) {
        f.Fail(f.Path("rod_mm"), "must be longer than the crank radius (half the stroke)");
    }
    return e;
}

Port ReadPort(const Fields& f, const Engine& engine)
{
    Port p;
    p.name = f.Text("name");
    const std::string kind = f.Text("kind");
    if (kind == "exhaust") {
        p.kind = PortKind::Exhaust;
    } else if (kind == "transfer") {
        p.kind = PortKind::Transfer;
    } else {
        f.Fail(f.Path("kind"), "must be \"exhaust\" or \"transfer\"");
    }
    if (f.Has("timing_deg") == f.Has("edge_mm")) {
        f.Fail(f.Path("timing_deg"), "give exactly one of timing_deg and edge_mm");
    }
    if (f.Has("timing_deg")) {
        p.edge = {UpperEdge::Given::Timing, f.Number("timing_deg")};
        if (!(p.edge.value > 0 && p.edge.value < 360)) {
            f.Fail(f.Path("timing_deg"), "must be between 0 and 360 degrees");
        }
    } else {
        p.edge = {UpperEdge::Given::Height, f.Number("edge_mm")};
        if (!(p.edge.value > engine.deck)) {
            f.Fail(f.Path("edge_mm"), "must be below the crown's TDC position (deck_mm)");
        }
        if (!(p.edge.value < engine.deck + engine.stroke)) {
            f.Fail(f.Path("edge_mm"), "must be above the crown's BDC position (deck_mm + stroke_mm)");
        }
    }
    p.width = f.Positive("width_mm");
    if (f.Has("corner_radius_mm")) {
        p.cornerRadius = f.Number("corner_radius_mm");
        if (!(p.cornerRadius >= 0)) {
            f.Fail(f.Path("corner_radius_mm"), "must be 0 or more");
        }
        if (p.cornerRadius > p.width / 2) {
            f.Fail(f.Path("corner_radius_mm"), "must be at most half of width_mm");
        }
    }
    if (f.Has("count")) {
        const Json& count = f.Required("count");
        if (!count.is_number_integer() || count.get<long long>() < 1 || count.get<long long>() > 1000) {
            f.Fail(f.Path("count"), "must be a whole number from 1 to 1000");
        }
        p.count = count.get<int>();
    }
    if (f.Has("bottom_mm")) {
        p.bottom = f.Number("bottom_mm");
        if (!(*p.bottom > EdgeOf(engine, p))) {
            f.Fail(f.Path("bottom_mm"), "must be below the upper edge");
        }
    }
    return p;
}

// "FILE:LINE:COLUMN: what" for JSON that does not parse.
[[noreturn]] void FailSyntax(std::string_view text, const Json::parse_error& e, const std::string& file)
{
    const std::size_t end = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    const std::size_t lineStart = text.rfind('\n', end == 0 ? std::string_view::npos : end - 1);
    const std::size_t column = end - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    std::string what = e.what();
    // nlohmann's own text: "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
    if (const auto colon = what.find(": ", what.find("column")); colon != std::string::npos) {
        what = what.substr(colon + 2);
    }
    throw ProfileError(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
}

}  // namespace

Plan ParseProfile(std::string_view text, const std::string& fileName)
{
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        FailSyntax(text, e, fileName);
    }
    const Fields top(json, "", kTopFields, fileName);
    if (top.Text("format") != "portcalc-plan") {
        top.Fail("format", "must be \"portcalc-plan\"");
    }
    const Json& version = top.Required("version");
    if (!version.is_number_integer()) {
        top.Fail("version", "must be a whole number");
    }
    if (version.get<long long>() > kProfileVersion) {
        top.Fail("version", "is " + version.dump() + ", newer than this portcalc reads (" +
                                std::to_string(kProfileVersion) + "); update portcalc");
    }
    if (version.get<long long>() < 1) {
        top.Fail("version", "must be 1 or more");
    }
    Plan plan;
    if (top.Has("name")) {
        plan.name = top.Text("name");
    }
    plan.engine = ReadEngine(Fields(top.Required("engine"), "engine", kEngineFields, fileName));
    const Json& ports = top.Required("ports");
    if (!ports.is_array()) {
        top.Fail("ports", "must be a list");
    }
    if (ports.empty()) {
        top.Fail("ports", "must hold at least one port");
    }
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const std::string path = "ports[" + std::to_string(i) + "]";
        Port port = ReadPort(Fields(ports[i], path, kPortFields, fileName), plan.engine);
        for (std::size_t k = 0; k < plan.ports.size(); ++k) {
            if (plan.ports[k].name == port.name) {
                top.Fail(path + ".name", "'" + port.name + "' is already the name of ports[" + std::to_string(k) + "]");
            }
        }
        plan.ports.push_back(std::move(port));
    }
    return plan;
}

Plan ReadProfile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ProfileError(path + ": cannot be read: " + std::strerror(errno));
    }
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxProfileBytes) {
            throw ProfileError(path + ": is too large to be a profile");
        }
    }
    if (in.bad()) {
        throw ProfileError(path + ": cannot be read: " + std::strerror(errno));
    }
    return ParseProfile(text, path);
}

std::optional<std::string> ProblemWith(const Plan& plan)
{
    try {
        ParseProfile(ProfileText(plan), "");
    } catch (const ProfileError& e) {
        // The message names no file: ": ports[2].width_mm: ..." less the ": ".
        return std::string(e.what()).substr(2);
    }
    return std::nullopt;
}

std::string ProfileText(const Plan& plan)
{
    using Ordered = nlohmann::ordered_json;
    Ordered ports = Ordered::array();
    for (const Port& p : plan.ports) {
        Ordered port;
        port["name"] = p.name;
        port["kind"] = p.kind == PortKind::Exhaust ? "exhaust" : "transfer";
        port[p.edge.given == UpperEdge::Given::Timing ? "timing_deg" : "edge_mm"] = p.edge.value;
        port["width_mm"] = p.width;
        port["corner_radius_mm"] = p.cornerRadius;
        port["count"] = p.count;
        if (p.bottom) {
            port["bottom_mm"] = *p.bottom;
        }
        ports.push_back(std::move(port));
    }
    Ordered json;
    json["format"] = "portcalc-plan";
    json["version"] = kProfileVersion;
    json["name"] = plan.name;
    json["engine"] = {{"bore_mm", plan.engine.bore},
                      {"stroke_mm", plan.engine.stroke},
                      {"rod_mm", plan.engine.rod},
                      {"deck_mm", plan.engine.deck},
                      {"rpm", plan.engine.rpm}};
    json["ports"] = std::move(ports);
    return json.dump(2) + "\n";
}

void SaveProfile(const Plan& plan, const std::string& path)
{
    const std::string text = ProfileText(plan);
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = folder + "/." + base + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        throw ProfileError(path + ": cannot be written: " + std::strerror(errno));
    }
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw ProfileError(path + ": cannot be written: " + std::strerror(error));
    };
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; keep the mode of the profile it
    // replaces, or give a new one the mode any new file would get.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    if (::fsync(fd) != 0) {
        fail(errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw ProfileError(path + ": cannot be written: " + std::strerror(error));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw ProfileError(path + ": cannot be written: " + std::strerror(error));
    }
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace portcalc::plan
