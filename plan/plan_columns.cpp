// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_columns.h"

#include <stdexcept>

#include "fields.h"
#include "number_format.h"
#include "wording.h"

namespace portcalc::plan {
namespace {

using V = std::optional<double>;
using Value = std::optional<double> (*)(const Port&, const PortFigures&);

// The port's own values are the plan's fields: their header and definition
// are described there, once.
std::vector<PlanColumn> DescribeColumns()
{
    // A column of a number the table says where it lives needs nothing
    // more; the others say how their figure is found.
    auto typed = [](ColumnId column, FieldId field, Value value = nullptr) {
        const Field& f = FieldOf(field);
        return PlanColumn{column, f.key, f.label.source, f.decimals, field, value, f.definition.source};
    };
    return {
        typed(ColumnId::Name, FieldId::PortName),
        typed(ColumnId::Kind, FieldId::Kind),
        typed(ColumnId::Timing, FieldId::Timing, [](const Port&, const PortFigures& f) -> V { return f.timingDeg; }),
        typed(ColumnId::Edge, FieldId::Edge, [](const Port&, const PortFigures& f) -> V { return f.edgeMm; }),
        typed(ColumnId::Width, FieldId::Width),
        typed(ColumnId::CornerRadius, FieldId::CornerRadius),
        typed(ColumnId::Count, FieldId::Count, [](const Port& p, const PortFigures&) -> V { return p.count; }),
        typed(ColumnId::Bottom, FieldId::Bottom),
        typed(ColumnId::WantedTiming, FieldId::WantedTiming,
              [](const Port&, const PortFigures& f) -> V { return f.wantedTimingDeg; }),
        {ColumnId::Opens, "opens_deg", QT_TRANSLATE_NOOP("PlanColumns", "Opens °"), 2, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.opensDeg; },
         QT_TRANSLATE_NOOP("PlanColumns", "Crank degrees after TDC where the port opens")},
        {ColumnId::Closes, "closes_deg", QT_TRANSLATE_NOOP("PlanColumns", "Closes °"), 2, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.closesDeg; },
         QT_TRANSLATE_NOOP("PlanColumns", "Crank degrees after TDC where the port closes")},
        {ColumnId::OpenMs, "open_time_ms", QT_TRANSLATE_NOOP("PlanColumns", "Open ms"), 3, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.openTimeMs; },
         QT_TRANSLATE_NOOP("PlanColumns", "How long the port is open at the engine speed, in ms")},
        {ColumnId::AngleArea, "angle_area_mm2deg", QT_TRANSLATE_NOOP("PlanColumns", "Angle-area mm²·°"), 1, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.angleAreaMm2Deg; },
         QT_TRANSLATE_NOOP("PlanColumns", "The open area integrated over the crank angle while the port is open, all "
                                      "ports of the row together, mm²·°")},
        {ColumnId::TimeArea, "time_area_mm2s", QT_TRANSLATE_NOOP("PlanColumns", "Time-area mm²·s"), 4, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.timeAreaMm2S; },
         QT_TRANSLATE_NOOP("PlanColumns", "The angle-area over the time of one degree: open area × time, mm²·s")},
        {ColumnId::Sta, "sta_s_per_m", QT_TRANSLATE_NOOP("PlanColumns", "STA s/m"), 6, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.staSPerM; },
         QT_TRANSLATE_NOOP("PlanColumns", "Specific time-area: the time-area per swept volume, s/m")},
        {ColumnId::TimingWithGasket, "timing_with_gasket_deg", QT_TRANSLATE_NOOP("PlanColumns", "With gasket °"), 2, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.timingWithGasketDeg; },
         QT_TRANSLATE_NOOP("PlanColumns", "The port's timing with the base gasket change")},
        {ColumnId::File, "file_mm", QT_TRANSLATE_NOOP("PlanColumns", "File mm"), 3, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.fileMm; },
         QT_TRANSLATE_NOOP("PlanColumns",
                       "How far to move the upper edge for the wanted timing, mm: negative moves it up (remove metal)")},
        {ColumnId::GasketForWanted, "gasket_for_wanted_mm", QT_TRANSLATE_NOOP("PlanColumns", "or gasket mm"), 3, std::nullopt,
         [](const Port&, const PortFigures& f) -> V { return f.gasketMm; },
         QT_TRANSLATE_NOOP("PlanColumns", "Or the base gasket change that gives the wanted timing, mm")},
        typed(ColumnId::Place, FieldId::Place),
    };
}

// The sentences of the totals, for the window's translation tools too.
const char* const kExhaustAndTransferSta = QT_TRANSLATE_NOOP("PlanColumns", "Exhaust STA %1 s/m, transfer STA %2 s/m");
const char* const kBlowdown = QT_TRANSLATE_NOOP("PlanColumns", "Blowdown %1 ° = %2 ms, angle-area %3 mm²·°, STA %4 s/m");
const char* const kNoBlowdown = QT_TRANSLATE_NOOP("PlanColumns", "Blowdown: needs an exhaust and a transfer port");
const char* const kSweptVolume = QT_TRANSLATE_NOOP("PlanColumns", "Swept volume %1 cm³");
const char* const kDeckWithGasket = QT_TRANSLATE_NOOP("PlanColumns", "Deck with the gasket change %1 mm");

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

const char* KindKey(PortKind kind)
{
    return kind == PortKind::Exhaust ? QT_TRANSLATE_NOOP("PlanColumns", "exhaust") : QT_TRANSLATE_NOOP("PlanColumns", "transfer");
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

std::string CellText(const PlanColumn& column, const Port& port, const PortFigures& figures,
                     calc::DecimalSeparator separator)
{
    switch (column.id) {
    case ColumnId::Name: return figures.name;
    case ColumnId::Kind: return KindKey(figures.kind);
    case ColumnId::Count: return std::to_string(port.count);
    default: break;
    }
    const std::optional<double> value = column.Value(port, figures);
    return value ? Fixed(*value, column.decimals, separator) : std::string();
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

std::string Said(const Sentence& sentence) { return FillMarks(sentence.text, sentence.arguments); }

Sentence SweptVolume(const PlanFigures& figures, calc::DecimalSeparator separator)
{
    return {kSweptVolume, {Fixed(figures.sweptVolumeCm3, 3, separator)}};
}

std::vector<Sentence> Totals(const PlanFigures& f, calc::DecimalSeparator separator)
{
    auto fixed = [&](double v, int decimals) { return Fixed(v, decimals, separator); };
    std::vector<Sentence> lines = {{kExhaustAndTransferSta, {fixed(f.exhaustStaSPerM, 6), fixed(f.transferStaSPerM, 6)}}};
    if (f.blowdown) {
        lines.push_back({kBlowdown,
                         {fixed(f.blowdown->deg, 2), fixed(f.blowdown->ms, 3), fixed(f.blowdown->angleAreaMm2Deg, 1),
                          fixed(f.blowdown->staSPerM, 6)}});
    } else {
        lines.push_back({kNoBlowdown, {}});
    }
    if (f.deckWithGasketMm) {
        lines.push_back({kDeckWithGasket, {fixed(*f.deckWithGasketMm, 3)}});
    }
    return lines;
}

}  // namespace portcalc::plan
