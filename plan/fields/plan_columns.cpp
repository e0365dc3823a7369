// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_columns.h"

#include <stdexcept>

#include "fields.h"
#include "number_format.h"
#include "part_fields.h"
#include "wording.h"

namespace portcalc::plan {
namespace {

using V = std::optional<double>;
using Value = std::optional<double> (*)(const Port&, const PortFigures&);

// The figure a port's field shows where it is not the port's own number:
// the timing and the edge as the plan computes them from whichever is given,
// the count, and the wanted timing the plan evaluates. A field with a
// number place in the field table needs none.
Value ShownFigure(FieldId field)
{
    switch (field) {
    case FieldId::Timing: return [](const Port&, const PortFigures& f) -> V { return f.timingDeg; };
    case FieldId::Edge: return [](const Port&, const PortFigures& f) -> V { return f.edgeMm; };
    case FieldId::Count: return [](const Port& p, const PortFigures&) -> V { return p.count; };
    case FieldId::WantedTiming: return [](const Port&, const PortFigures& f) -> V { return f.wantedTimingDeg; };
    default: return nullptr;
    }
}

std::vector<PlanColumn> ComputedColumns()
{
    return {
        {PortFigure::Opens, "opens_deg", QT_TRANSLATE_NOOP("PlanColumns", "Opens °"), 2, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.opensDeg; },
         QT_TRANSLATE_NOOP("PlanColumns", "Crank degrees after TDC where the port opens")},
        {PortFigure::Closes, "closes_deg", QT_TRANSLATE_NOOP("PlanColumns", "Closes °"), 2, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.closesDeg; },
         QT_TRANSLATE_NOOP("PlanColumns", "Crank degrees after TDC where the port closes")},
        {PortFigure::OpenMs, "open_time_ms", QT_TRANSLATE_NOOP("PlanColumns", "Open ms"), 3, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.openTimeMs; },
         QT_TRANSLATE_NOOP("PlanColumns", "How long the port is open at the engine speed, in ms")},
        {PortFigure::AngleArea, "angle_area_mm2deg", QT_TRANSLATE_NOOP("PlanColumns", "Angle-area mm²·°"), 1, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.angleAreaMm2Deg; },
         QT_TRANSLATE_NOOP("PlanColumns", "The open area integrated over the crank angle while the port is open, all "
                                      "ports of the row together, mm²·°")},
        {PortFigure::TimeArea, "time_area_mm2s", QT_TRANSLATE_NOOP("PlanColumns", "Time-area mm²·s"), 4, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.timeAreaMm2S; },
         QT_TRANSLATE_NOOP("PlanColumns", "The angle-area over the time of one degree: open area × time, mm²·s")},
        {PortFigure::Sta, "sta_s_per_m", QT_TRANSLATE_NOOP("PlanColumns", "STA s/m"), 6, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.staSPerM; },
         QT_TRANSLATE_NOOP("PlanColumns", "Specific time-area: the time-area per swept volume, s/m")},
        {PortFigure::TimingWithGasket, "timing_with_gasket_deg", QT_TRANSLATE_NOOP("PlanColumns", "With gasket °"), 2, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.timingWithGasketDeg; },
         QT_TRANSLATE_NOOP("PlanColumns", "The port's timing with the base gasket change")},
        {PortFigure::File, "file_mm", QT_TRANSLATE_NOOP("PlanColumns", "File %1"), 3, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.fileMm; },
         QT_TRANSLATE_NOOP("PlanColumns",
                       "How far to move the upper edge for the wanted timing: negative moves it up (remove metal)")},
        {PortFigure::GasketForWanted, "gasket_for_wanted_mm", QT_TRANSLATE_NOOP("PlanColumns", "or gasket %1"), 3, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.gasketMm; },
         QT_TRANSLATE_NOOP("PlanColumns", "Or the base gasket change that gives the wanted timing")},
    };
}

// The port's own values are the plan's fields: each is a column by its
// entry in the field table, its header and definition described there once.
std::vector<PlanColumn> DescribeColumns()
{
    auto typed = [](ColumnPlace place) {
        std::vector<PlanColumn> columns;
        for (const Field& f : Fields()) {
            if (f.OfPort() && f.column == place) {
                columns.push_back({f.id, f.key, f.label.source, f.decimals, f.id, ShownFigure(f.id), f.definition.source});
            }
        }
        return columns;
    };
    std::vector<PlanColumn> columns = typed(ColumnPlace::BeforeFigures);
    for (PlanColumn& column : ComputedColumns()) {
        columns.push_back(std::move(column));
    }
    for (PlanColumn& column : typed(ColumnPlace::AfterFigures)) {
        columns.push_back(std::move(column));
    }
    return columns;
}

// The sentences of the totals, for the window's translation tools too.
const char* const kExhaustAndTransferSta = QT_TRANSLATE_NOOP("PlanColumns", "Exhaust STA %1 s/m, transfer STA %2 s/m");
const char* const kBlowdown = QT_TRANSLATE_NOOP("PlanColumns", "Blowdown %1 ° = %2 ms, angle-area %3 mm²·°, STA %4 s/m");
const char* const kInletSta = QT_TRANSLATE_NOOP("PlanColumns", "Intake STA %1 s/m");
const char* const kNoBlowdown = QT_TRANSLATE_NOOP("PlanColumns", "Blowdown: needs an exhaust and a transfer port");
const char* const kSweptVolume = QT_TRANSLATE_NOOP("PlanColumns", "Swept volume %1 cm³");
const char* const kDeckWithGasket = QT_TRANSLATE_NOOP("PlanColumns", "Deck with the gasket change %1 %2");

}  // namespace

const std::vector<PlanColumn>& PlanColumns()
{
    static const std::vector<PlanColumn> columns = DescribeColumns();
    return columns;
}

const PlanColumn& Column(ColumnId id)
{
    for (const PlanColumn& column : PlanColumns()) {
        if (column.id == id) {
            return column;
        }
    }
    throw std::logic_error("a column that is not described");
}

const PlanColumn& ColumnOf(FieldId field)
{
    for (const PlanColumn& column : PlanColumns()) {
        if (column.field == field) {
            return column;
        }
    }
    throw std::logic_error("a field that is no column");
}

std::optional<double> PlanColumn::Value(const Port& port, const PortFigures& figures) const
{
    if (figure != nullptr) {
        return figure(port, figures);
    }
    if (!field) {
        return std::nullopt;
    }
    const NumberPlace& place = FieldOf(*field).number;
    if (place.port != nullptr) {
        return port.*place.port;
    }
    if (place.optionalOfPort != nullptr) {
        return port.*place.optionalOfPort;
    }
    return std::nullopt;
}

std::string CellText(const PlanColumn& column, const Port& port, const PortFigures& figures, const Reader& reader)
{
    if (column.id == ColumnId::Name) {
        return figures.name;
    }
    if (column.id == ColumnId::Kind) {
        return KindKey(figures.kind);
    }
    if (column.id == ColumnId::Count) {
        return std::to_string(port.count);
    }
    const std::optional<double> value = column.Value(port, figures);
    if (!value) {
        return {};
    }
    return column.IsLength() ? reader.Length(*value, column.decimals) : reader.Number(*value, column.decimals);
}

int Decimals(const PlanColumn& column, LengthUnit unit)
{
    return column.IsLength() ? LengthDecimals(column.decimals, unit) : column.decimals;
}

std::string HeaderText(const PlanColumn& column, const Reader& reader)
{
    return reader.Say("PlanColumns", column.header, {reader.Symbol()});
}

std::vector<ColumnId> FigureColumns(bool withGasket, bool withWanted)
{
    std::vector<ColumnId> ids = {ColumnId::Name,   ColumnId::Kind,      ColumnId::Timing,   ColumnId::Edge,
                                 ColumnId::Opens,  ColumnId::Closes,    ColumnId::OpenMs,   ColumnId::AngleArea,
                                 ColumnId::TimeArea, ColumnId::Sta};
    if (withGasket) {
        ids.push_back(ColumnId::TimingWithGasket);
    }
    if (withWanted) {
        ids.insert(ids.end(), {ColumnId::WantedTiming, ColumnId::File, ColumnId::GasketForWanted});
    }
    return ids;
}

Phrase PlanWords(const char* source, const std::vector<std::string>& arguments)
{
    std::vector<Phrase> phrases;
    for (const std::string& argument : arguments) {
        phrases.push_back(Phrase::Text(argument));
    }
    return Phrase::Of({"PlanColumns", source}, std::move(phrases));
}

Phrase SweptVolume(const PlanFigures& figures, calc::DecimalSeparator separator)
{
    return PlanWords(kSweptVolume, {Fixed(figures.sweptVolumeCm3, 3, separator)});
}

std::vector<Phrase> Totals(const PlanFigures& f, const Reader& reader)
{
    auto fixed = [&](double v, int decimals) { return reader.Number(v, decimals); };
    std::vector<Phrase> lines = {
        PlanWords(kExhaustAndTransferSta, {fixed(f.exhaustStaSPerM, 6), fixed(f.transferStaSPerM, 6)})};
    if (HasInlet(f)) {
        lines.push_back(PlanWords(kInletSta, {fixed(f.inletStaSPerM, 6)}));
    }
    if (f.blowdown) {
        lines.push_back(PlanWords(kBlowdown, {fixed(f.blowdown->deg, 2), fixed(f.blowdown->ms, 3),
                                              fixed(f.blowdown->angleAreaMm2Deg, 1), fixed(f.blowdown->staSPerM, 6)}));
    } else {
        lines.push_back(PlanWords(kNoBlowdown));
    }
    if (f.deckWithGasketMm) {
        lines.push_back(PlanWords(kDeckWithGasket, {reader.Length(*f.deckWithGasketMm, 3), reader.Symbol()}));
    }
    return lines;
}

bool IsKeyFigure(ColumnId id)
{
    for (const ColumnId key : {ColumnId::Name, ColumnId::Timing, ColumnId::Edge, ColumnId::Width, ColumnId::WantedTiming,
                               ColumnId::Sta, ColumnId::File}) {
        if (key == id) {
            return true;
        }
    }
    return false;
}

std::string FieldText(const Plan& plan, const PlanFigures& figures, FieldId id, std::optional<std::size_t> row,
                      calc::DecimalSeparator separator)
{
    const Field& field = FieldOf(id);
    if (field.OfPort()) {
        const std::size_t r = row.value();
        return CellText(ColumnOf(id), plan.ports.at(r), figures.ports.at(r), Reader{InEnglish(), separator, plan.lengthUnit});
    }
    if (id == FieldId::PlanName) {
        return plan.name;
    }
    const LengthUnit unit = IsLength(field) ? plan.lengthUnit : LengthUnit::Mm;
    // A thousandth of a millimetre or of a degree, a tenth of a thousandth
    // of an inch: finer than the bench works.
    constexpr int kEditableDecimals = 3;
    auto shown = [&](double value) {
        return EditableNumber(ToUnit(value, unit), LengthDecimals(kEditableDecimals, unit), separator);
    };
    if (id == FieldId::GasketChange) {
        return plan.gasketChange ? shown(*plan.gasketChange) : std::string();
    }
    if (field.reading == FieldReading::PartNumber) {
        const std::optional<double> value = PartValue(plan, id);
        return value ? shown(*value) : std::string();
    }
    if (field.number.optionalOfEngine != nullptr) {
        const std::optional<double>& value = plan.engine.*field.number.optionalOfEngine;
        return value ? shown(*value) : std::string();
    }
    return shown(plan.engine.*field.number.engine);
}

}  // namespace portcalc::plan
