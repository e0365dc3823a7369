// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "change_commands.h"

#include <ctime>

#include "degree_wheel.h"
#include "drawing_output.h"

#include <nlohmann/json.hpp>

#include "compare.h"
#include "module_loader.h"
#include "file_io.h"
#include "number_format.h"
#include "plan_command.h"
#include "plan_csv.h"
#include "port_map.h"
#include "profile.h"
#include "reference.h"
#include "reference_table.h"
#include "report_output.h"
#include "session.h"
#include "shop_sheet_report.h"
#include "terminal_text.h"
#include "version.h"

namespace portcalc::cli {
namespace {

using Json = nlohmann::ordered_json;

plan::Plan Read(const std::string& file)
{
    try {
        return plan::ReadProfile(file);
    } catch (const plan::ProfileError& e) {
        throw BadValue(e.what());
    }
}

plan::PlanFigures Evaluate(const plan::Plan& p, const std::string& file)
{
    try {
        return plan::EvaluatePlan(p);
    } catch (const std::invalid_argument& e) {  // a question of the file's own
        throw BadValue(file + ": " + e.what());
    } catch (const plan::FigureError& e) {
        throw BadValue(file + ": " + e.what());
    }
}

Json ChangeJson(const std::optional<plan::Change>& c)
{
    if (!c) {
        return nullptr;
    }
    return {{"before", c->before}, {"after", c->after}, {"change", c->Delta()}};
}

std::string SignedCell(const std::optional<plan::Change>& c, int decimals, calc::DecimalSeparator separator)
{
    return c ? plan::SignedFixed(c->Delta(), decimals, separator) : std::string();
}

// The profile's lengths in the unit asked for, or in its own.
plan::Plan InUnit(plan::Plan p, const std::optional<std::string>& unit)
{
    if (unit) {
        p.lengthUnit = plan::UnitNamed(*unit).value_or(p.lengthUnit);
    }
    return p;
}

void WriteCompareText(std::ostream& out, const plan::PlanComparison& c, const plan::Reader& reader)
{
    const calc::DecimalSeparator s = reader.separator;
    const std::vector<plan::Phrase> engine = plan::EngineChangeLines(c, reader);
    for (const plan::Phrase& line : engine) {
        out << plan::English(line) << '\n';
    }
    if (!engine.empty()) {
        out << '\n';
    }
    TextTable table(out,
                    {"Port", "Timing °", "→", "Change", "Edge " + reader.Symbol(), "→", "Change", "STA s/m", "→", "Change",
                     "Note"},
                    1);
    for (const plan::PortChange& p : c.ports) {
        auto figure = [&](const std::optional<plan::PortFigures>& f, double plan::PortFigures::*field, int d) {
            return f ? plan::Fixed((*f).*field, d, s) : std::string();
        };
        auto edge = [&](const std::optional<plan::PortFigures>& f) {
            return f ? reader.Length(f->edgeMm, 3) : std::string();
        };
        const char* note = !p.before ? "new" : !p.after ? "gone" : "";
        table.Row({TerminalSafe(p.name), figure(p.before, &plan::PortFigures::timingDeg, 2),
                   figure(p.after, &plan::PortFigures::timingDeg, 2), SignedCell(p.timingDeg, 2, s),
                   edge(p.before), edge(p.after), p.edgeMm ? reader.SignedLength(p.edgeMm->Delta(), 3) : "", figure(p.before, &plan::PortFigures::staSPerM, 6),
                   figure(p.after, &plan::PortFigures::staSPerM, 6), SignedCell(p.staSPerM, 6, s), note});
    }
    table.Finish();
    out << '\n';
    for (const plan::Phrase& line : plan::ComparisonTotals(c, s)) {
        out << plan::English(line) << '\n';
    }
}

void WriteCompareCsv(std::ostream& out, const plan::PlanComparison& c, calc::DecimalSeparator s)
{
    const char sep = plan::CsvFieldSeparator(s);
    out << plan::CsvLine({"name", "timing_deg_before", "timing_deg_after", "edge_mm_before", "edge_mm_after",
                          "sta_s_per_m_before", "sta_s_per_m_after"},
                         sep);
    auto full = [&](const std::optional<plan::PortFigures>& f, double plan::PortFigures::*field) {
        return f ? plan::FullPrecision((*f).*field, s) : std::string();
    };
    // The engine's changes first, their before and after in the first pair
    // of columns, as the blowdown's degrees are below.
    for (const plan::EngineChange& e : c.engineChanges) {
        out << plan::CsvLine({std::string("engine ") + plan::FieldOf(e.field).key, plan::FullPrecision(e.value.before, s),
                              plan::FullPrecision(e.value.after, s), "", "", "", ""},
                             sep);
    }
    for (const plan::PortChange& p : c.ports) {
        out << plan::CsvLine({TerminalSafe(p.name), full(p.before, &plan::PortFigures::timingDeg),
                              full(p.after, &plan::PortFigures::timingDeg), full(p.before, &plan::PortFigures::edgeMm),
                              full(p.after, &plan::PortFigures::edgeMm), full(p.before, &plan::PortFigures::staSPerM),
                              full(p.after, &plan::PortFigures::staSPerM)},
                             sep);
    }
    auto total = [&](const char* name, const std::optional<plan::Change>& v, const char* beforeColumn) {
        std::vector<std::string> cells(7);
        cells[0] = name;
        const int at = std::string(beforeColumn) == "timing" ? 1 : 5;
        if (v) {
            cells[static_cast<std::size_t>(at)] = plan::FullPrecision(v->before, s);
            cells[static_cast<std::size_t>(at + 1)] = plan::FullPrecision(v->after, s);
        }
        out << plan::CsvLine(cells, sep);
    };
    total("total exhaust", c.exhaustStaSPerM, "sta");
    total("total transfer", c.transferStaSPerM, "sta");
    if (c.inletStaSPerM) {
        total("total inlet", c.inletStaSPerM, "sta");
    }
    total("total blowdown", c.blowdownDeg, "timing");
    total("total blowdown sta", c.blowdownStaSPerM, "sta");
    if (const auto& speed = c.speedEffect) {
        total("speed alone exhaust", speed->exhaustStaSPerM, "sta");
        total("speed alone transfer", speed->transferStaSPerM, "sta");
        total("speed alone blowdown sta", speed->blowdownStaSPerM, "sta");
    }
}

void WriteCompareJson(std::ostream& out, const plan::PlanComparison& c)
{
    Json ports = Json::array();
    for (const plan::PortChange& p : c.ports) {
        Json j;
        j["name"] = p.name;
        j["status"] = !p.before ? "new" : !p.after ? "gone" : "both";
        auto side = [](const std::optional<plan::PortFigures>& f) -> Json {
            if (!f) {
                return nullptr;
            }
            return {{"timing_deg", f->timingDeg}, {"edge_mm", f->edgeMm}, {"sta_s_per_m", f->staSPerM}};
        };
        j["before"] = side(p.before);
        j["after"] = side(p.after);
        ports.push_back(std::move(j));
    }
    Json json;
    Json engine = Json::array();
    for (const plan::EngineChange& e : c.engineChanges) {
        engine.push_back({{"field", plan::FieldOf(e.field).key}, {"before", e.value.before}, {"after", e.value.after}});
    }
    json["engine_changes"] = std::move(engine);
    if (const auto& speed = c.speedEffect) {
        // The ports and totals are all at the speed after; this is what the speed did alone.
        json["compared_at_rpm"] = speed->rpm.after;
        json["speed_effect"] = {{"rpm", ChangeJson(speed->rpm)},
                                {"exhaust_sta_s_per_m", ChangeJson(speed->exhaustStaSPerM)},
                                {"transfer_sta_s_per_m", ChangeJson(speed->transferStaSPerM)},
                                {"blowdown_sta_s_per_m", ChangeJson(speed->blowdownStaSPerM)}};
    } else {
        json["speed_effect"] = nullptr;
    }
    json["ports"] = std::move(ports);
    json["exhaust_sta_s_per_m"] = ChangeJson(c.exhaustStaSPerM);
    json["transfer_sta_s_per_m"] = ChangeJson(c.transferStaSPerM);
    if (c.inletStaSPerM) {
        json["inlet_sta_s_per_m"] = ChangeJson(c.inletStaSPerM);
    }
    json["blowdown_deg"] = ChangeJson(c.blowdownDeg);
    json["blowdown_sta_s_per_m"] = ChangeJson(c.blowdownStaSPerM);
    out << JsonTerminalSafe(json.dump(2)) << '\n';
}

}  // namespace

ExitStatus RunCompare(const CompareArguments& a, CommandContext& context)
{
    plan::Plan before;
    plan::Plan after;
    std::string beforeName;
    if (a.files.size() == 1) {
        after = Read(a.files[0]);
        if (!after.baseline) {
            throw BadValue(a.files[0] + ": has no baseline; give two files: compare BEFORE AFTER");
        }
        before = *after.baseline;
        beforeName = a.files[0] + " (baseline)";
    } else {
        before = Read(a.files[0]);
        after = Read(a.files[1]);
        beforeName = a.files[0];
    }
    after = InUnit(std::move(after), a.unit);
    const plan::PlanFigures beforeFigures = Evaluate(before, beforeName);
    const plan::PlanFigures afterFigures = Evaluate(after, a.files.back());
    plan::PlanComparison c;
    try {
        c = plan::ComparePlans(before, beforeFigures, after, afterFigures);
    } catch (const plan::FigureError& e) {
        throw BadValue(beforeName + " at the speed of " + a.files.back() + ": " + e.what());
    }
    switch (ParseFormat(a.format)) {
    case Format::Json: WriteCompareJson(context.out, c); break;
    case Format::Csv: WriteCompareCsv(context.out, c, context.separator); break;
    case Format::Text:
        WriteCompareText(context.out, c, plan::EnglishReader(context.separator, after.lengthUnit));
        break;
    }
    return ExitStatus::Result;
}

ExitStatus RunReference(const ReferenceArguments& a, CommandContext& context)
{
    const plan::Plan p = Read(a.file);
    const plan::PlanFigures f = Evaluate(p, a.file);
    plan::Reference reference;
    try {
        reference = a.with ? plan::ReadReferenceFile(*a.with) : plan::JenningsReference();
    } catch (const plan::ProfileError& e) {
        throw BadValue(e.what());
    } catch (const std::invalid_argument& e) {
        throw BadValue(*a.with + ": " + e.what());
    } catch (const plan::FigureError& e) {
        throw BadValue(*a.with + ": " + e.what());
    }
    const plan::StaUnit unit = plan::UnitFromKey(a.unit).value_or(plan::StaUnit::SecondsPerMetre);
    std::vector<plan::ReferenceRow> rows;
    try {
        rows = plan::CompareWithReference(f, p.engine.rpm, reference);
    } catch (const plan::FigureError& e) {
        throw BadValue(*a.with + " at the speed of " + a.file + ": " + e.what());
    }
    const calc::DecimalSeparator s = context.separator;
    switch (ParseFormat(a.format)) {
    case Format::Json: {
        Json list = Json::array();
        for (const plan::ReferenceRow& r : rows) {
            const bool compared = r.compared == plan::Compared::Yes;
            const auto figure = [compared](double v) { return compared ? Json(v) : Json(nullptr); };
            const bool banded = r.compared != plan::Compared::NoBand;
            const auto bound = [&](double v) { return banded ? Json(plan::InUnit(v, unit)) : Json(nullptr); };
            Json row = {{"item", plan::ItemKey(r.item)},
                        {"plan", plan::InUnit(r.planSPerM, unit)},
                        {"reference_low", bound(r.band.lowSPerM)},
                        {"reference_high", bound(r.band.highSPerM)},
                        {"ratio_low", figure(r.ratioLow)},
                        {"ratio_high", figure(r.ratioHigh)},
                        {"rpm_for_low", figure(r.rpmForLow)},
                        {"rpm_for_high", figure(r.rpmForHigh)},
                        {"rpm_for_middle", figure(r.rpmForMiddle)},
                        {"verdict", r.verdict ? Json(plan::VerdictKey(*r.verdict)) : Json(nullptr)}};
            if (!compared) {
                row["nothing_to_compare"] = plan::NothingToCompare(r.compared);
            }
            list.push_back(std::move(row));
        }
        Json json = {{"reference", reference.name},
                     {"source", reference.source},
                     {"basis", plan::BasisKey(reference.basis)},
                     {"unit", plan::UnitText(unit)},
                     {"rpm", p.engine.rpm},
                     {"rows", std::move(list)}};
        if (const char* note = plan::BasisNote(reference.basis)) {
            json["basis_note"] = note;
        }
        if (reference.earlierBasisKey) {
            json["earlier_basis_note"] = plan::kEarlierBasisNote;
        }
        // A reference plan at another speed is compared at this plan's.
        if (reference.plan) {
            json["reference_rpm"] = reference.plan->engine.rpm;
        }
        context.out << JsonTerminalSafe(json.dump(2)) << '\n';
        break;
    }
    case Format::Csv: {
        const char sep = plan::CsvFieldSeparator(s);
        context.out << plan::CsvLine({"item", "plan", "reference_low", "reference_high", "ratio_low", "ratio_high",
                                      "rpm_for_low", "rpm_for_high", "unit", "note", "rpm_for_middle", "verdict"},
                                     sep);
        for (const plan::ReferenceRow& r : rows) {
            const bool compared = r.compared == plan::Compared::Yes;
            const bool banded = r.compared != plan::Compared::NoBand;
            const auto figure = [&](double v) { return compared ? plan::FullPrecision(v, s) : std::string(); };
            const auto bound = [&](double v) { return banded ? plan::FullPrecision(plan::InUnit(v, unit), s) : ""; };
            context.out << plan::CsvLine(
                {plan::ItemKey(r.item), plan::FullPrecision(plan::InUnit(r.planSPerM, unit), s),
                 bound(r.band.lowSPerM), bound(r.band.highSPerM), figure(r.ratioLow), figure(r.ratioHigh),
                 figure(r.rpmForLow), figure(r.rpmForHigh), plan::UnitText(unit),
                 compared ? "" : plan::NothingToCompare(r.compared), figure(r.rpmForMiddle),
                 r.verdict ? plan::VerdictKey(*r.verdict) : ""},
                sep);
        }
        break;
    }
    case Format::Text: {
        // The window's table and words, in English; a name or source from a
        // file cannot steer the terminal.
        const plan::ReferenceTable t = plan::ReferenceTableOf(f, p.engine.rpm, reference, unit, s);
        const auto said = [](const plan::Phrase& phrase) { return TerminalSafe(plan::English(phrase)); };
        for (const plan::Phrase& line : t.title) {
            context.out << said(line) << '\n';
        }
        context.out << '\n';
        std::vector<std::string> header;
        for (const plan::Phrase& cell : t.header) {
            header.push_back(said(cell));
        }
        TextTable table(context.out, header, 1);
        for (const std::vector<plan::Phrase>& row : t.rows) {
            std::vector<std::string> cells;
            for (const plan::Phrase& cell : row) {
                cells.push_back(said(cell));
            }
            table.Row(std::move(cells));
        }
        table.Finish();
        for (const plan::Phrase& line : t.unmatched) {
            context.out << said(line) << '\n';
        }
        context.out << '\n';
        for (const plan::Phrase& note : t.notes) {
            context.out << said(note) << '\n';
        }
        break;
    }
    }
    return ExitStatus::Result;
}

namespace {

// The day as the sheet prints it: 2026-12-18, in the machine's time zone.
std::string TodayIso()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16] = "";
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    }
    return text;
}

// The shop sheet drawn by Qt, through the same module as the PDF drawings.
std::string SheetPdf(const plan::PlanSession& session, bool german, bool letter, calc::DecimalSeparator separator)
{
    using Write = void (*)(void*, const char*, std::size_t);
    using Render = int (*)(const void*, int, int, unsigned, Write, void*);
    const auto render =
        reinterpret_cast<Render>(regional::FindModuleSymbol("portcalc-map-qt.so", "portcalc_render_sheet"));
    if (render == nullptr) {
        throw BadValue("--output: the shop sheet needs the module portcalc-map-qt.so, which is not installed");
    }
    std::string bytes;
    const Write append = [](void* to, const char* data, std::size_t size) {
        static_cast<std::string*>(to)->append(data, size);
    };
    switch (render(&session, german ? 1 : 0, letter ? 1 : 0, static_cast<unsigned>(separator), append, &bytes)) {
    case 0: return bytes;
    case 2: throw BadValue("--language de: the German texts are in the module portcalc-map-qt.so, which lacks them");
    default: throw BadValue("--output: the shop sheet could not be drawn");
    }
}

}  // namespace

ExitStatus RunSheet(const SheetArguments& a, CommandContext& context)
{
    const bool pdf = a.output.ends_with(".pdf");
    if (!pdf && !a.output.ends_with(".txt") && !a.output.ends_with(".csv") && !a.output.ends_with(".json")) {
        throw BadValue("--output: '" + a.output + "': the shop sheet is written as .pdf, .txt, .csv or .json");
    }
    plan::PlanSession session;
    if (const auto problem = session.Replace(InUnit(Read(a.file), a.unit))) {
        throw BadValue(a.file + ": " + problem->Text());
    }
    std::string bytes;
    if (pdf) {
        bytes = SheetPdf(session, a.language == "de", a.paper == "letter", context.separator);
    } else {
        const plan::Reader reader =
            session.ReaderOf(a.language == "de" ? GermanWords() : plan::InEnglish(), context.separator);
        const plan::Report sheet = plan::ShopSheet(session, reader, TodayIso(), PORTCALC_VERSION);
        bytes = a.output.ends_with(".txt")   ? ReportText(sheet)
                : a.output.ends_with(".csv") ? ReportCsv(sheet, context.separator)
                                             : ReportJsonText(sheet);
    }
    WriteOutput(a.output, bytes, a.force);
    WriteMapWarnings(context.err, session.Current(), session.Figures(), context.separator);
    return ExitStatus::Result;
}

ExitStatus RunDiagram(const DiagramArguments& a, CommandContext& context)
{
    plan::PlanSession session;
    if (const auto problem = session.Replace(Read(a.file))) {
        throw BadValue(a.file + ": " + problem->Text());
    }
    const plan::Translator translate = a.language == "de" ? GermanWords() : plan::InEnglish();
    const plan::DiagramKind kind = a.type == "area" ? plan::DiagramKind::AreaCurve : plan::DiagramKind::TimingCircle;
    WriteDrawing(session.Diagram(kind, session.ReaderOf(translate, context.separator)), DrawingKind::Diagram, a.output, a.force,
                 "--output", "the diagram as .svg, .pdf or .png");
    return ExitStatus::Result;
}

ExitStatus RunMap(const MapArguments& a, CommandContext& context)
{
    plan::PlanSession session;
    if (const auto problem = session.Replace(InUnit(Read(a.file), a.unit))) {
        throw BadValue(a.file + ": " + problem->Text());
    }
    const plan::Plan& p = session.Current();
    const plan::PlanFigures& f = session.Figures();
    const plan::Translator translate = a.language == "de" ? GermanWords() : plan::InEnglish();
    // With the baseline's outline where the profile has one.
    const plan::Reader reader = session.ReaderOf(translate, context.separator);
    const plan::Drawing map = plan::ForPrinter(session.Map(reader), ReadPrinterScale(a.scale, context.separator), reader);
    if (a.output.ends_with(".pdf") || a.output.ends_with(".png")) {
        if (const auto tooLarge = plan::MapTooLarge(map, a.output.ends_with(".pdf") ? plan::MapFile::Pdf : plan::MapFile::Png,
                                                    PaperNamed(a.paper))) {
            throw BadValue("--output: " + plan::English(*tooLarge));
        }
    }
    std::string bytes;
    if (a.output.ends_with(".svg")) {
        bytes = plan::DrawingSvg(map);
    } else if (a.output.ends_with(".pdf") || a.output.ends_with(".png")) {
        bytes = Rendered(map, DrawingKind::Map, a.output, "--output", PaperNamed(a.paper));
    } else {
        throw BadValue("--output: '" + a.output + "': write the map as .svg, .pdf (1:1) or .png");
    }
    WriteOutput(a.output, bytes, a.force);
    WriteMapWarnings(context.err, p, f, context.separator);
    return ExitStatus::Result;
}

ExitStatus RunWheel(const WheelArguments& a, CommandContext& context)
{
    plan::PlanSession session;
    if (const auto problem = session.Replace(Read(a.file))) {
        throw BadValue(a.file + ": " + problem->Text());
    }
    plan::WheelOptions options;
    options.separator = context.separator;
    options.translate = a.language == "de" ? GermanWords() : plan::InEnglish();
    if (a.diameter) {
        options.diameterMm = NumberArgument("--diameter", *a.diameter, context.separator);
    }
    if (a.ignition) {
        options.ignitionBtdc = NumberArgument("--ignition", *a.ignition, context.separator);
    }
    if (const auto problem = plan::CheckWheel(options)) {
        throw BadValue(std::string(problem->option == plan::WheelOption::Diameter ? "--diameter: " : "--ignition: ") +
                       plan::English(problem->why));
    }
    const plan::Reader reader{options.translate, context.separator, session.Current().lengthUnit};
    const plan::Drawing wheel = plan::ForPrinter(plan::DegreeWheel(session.Current(), session.Figures(), options),
                                                 ReadPrinterScale(a.scale, context.separator), reader);
    WriteDrawing(wheel, DrawingKind::Map, a.output, a.force,
                 "--output", "the wheel as .svg, .pdf (1:1) or .png", PaperNamed(a.paper));
    return ExitStatus::Result;
}

}  // namespace portcalc::cli
