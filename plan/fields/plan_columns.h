// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fields.h"
#include "number_text.h"
#include "plan.h"
#include "reader.h"

// The plan's table, described once: every column's key (JSON and CSV), its
// header and unit (English, the window translates them), its decimals for
// people, its value and whether a user types it. The window's table, the
// report, the CSV and the command line's text and JSON all read it.

namespace portcalc::plan {

// The figures the plan computes for each port, beside the fields a user types.
enum class PortFigure {
    Opens,
    Closes,
    OpenMs,
    AngleArea,
    TimeArea,
    Sta,
    TimingWithGasket,
    File,
    GasketForWanted,
};

// A column of the plan's table: a port's field a user types, or a figure.
// A field is a column by its entry in the field table alone; the names
// below are for the code that treats a column of its own.
class ColumnId {
public:
    constexpr ColumnId(FieldId field) : field_(field), figure_(), isField_(true) {}
    constexpr ColumnId(PortFigure figure) : field_(), figure_(figure), isField_(false) {}
    constexpr std::optional<FieldId> Typed() const { return isField_ ? std::optional<FieldId>(field_) : std::nullopt; }
    friend constexpr bool operator==(ColumnId a, ColumnId b)
    {
        return a.isField_ == b.isField_ && (a.isField_ ? a.field_ == b.field_ : a.figure_ == b.figure_);
    }

    static const ColumnId Name, Kind, Timing, Edge, Width, CornerRadius, Count, Bottom, WantedTiming, Place;
    static const ColumnId Opens, Closes, OpenMs, AngleArea, TimeArea, Sta, TimingWithGasket, File, GasketForWanted;

private:
    FieldId field_;
    PortFigure figure_;
    bool isField_;
};

inline constexpr ColumnId ColumnId::Name{FieldId::PortName};
inline constexpr ColumnId ColumnId::Kind{FieldId::Kind};
inline constexpr ColumnId ColumnId::Timing{FieldId::Timing};
inline constexpr ColumnId ColumnId::Edge{FieldId::Edge};
inline constexpr ColumnId ColumnId::Width{FieldId::Width};
inline constexpr ColumnId ColumnId::CornerRadius{FieldId::CornerRadius};
inline constexpr ColumnId ColumnId::Count{FieldId::Count};
inline constexpr ColumnId ColumnId::Bottom{FieldId::Bottom};
inline constexpr ColumnId ColumnId::WantedTiming{FieldId::WantedTiming};
inline constexpr ColumnId ColumnId::Place{FieldId::Place};
inline constexpr ColumnId ColumnId::Opens{PortFigure::Opens};
inline constexpr ColumnId ColumnId::Closes{PortFigure::Closes};
inline constexpr ColumnId ColumnId::OpenMs{PortFigure::OpenMs};
inline constexpr ColumnId ColumnId::AngleArea{PortFigure::AngleArea};
inline constexpr ColumnId ColumnId::TimeArea{PortFigure::TimeArea};
inline constexpr ColumnId ColumnId::Sta{PortFigure::Sta};
inline constexpr ColumnId ColumnId::TimingWithGasket{PortFigure::TimingWithGasket};
inline constexpr ColumnId ColumnId::File{PortFigure::File};
inline constexpr ColumnId ColumnId::GasketForWanted{PortFigure::GasketForWanted};

struct PlanColumn {
    ColumnId id;
    const char* key;     // "timing_deg"; none for columns only a window shows
    const char* header;  // "Timing °", English; a length's unit as %1: "Edge %1"
    int decimals;        // for people, in millimetres; machines get full precision
    // The plan's field the user types into the column; none: computed.
    std::optional<FieldId> field;
    bool Editable() const { return field.has_value(); }
    // Whether the column holds a length (millimetres in the plan).
    bool IsLength() const { return key != nullptr && IsLengthKey(key); }
    // The figure of one port, where the column has one.
    std::optional<double> Value(const Port& port, const PortFigures& figures) const;
    // How the figure of one port is found, for a column whose field does
    // not say where its number lives (none: a name or a kind).
    std::optional<double> (*figure)(const Port& port, const PortFigures& figures);
    // What the column holds, its unit and how it is reckoned (a tooltip).
    const char* definition;
};

// Every column, in the window's order.
const std::vector<PlanColumn>& PlanColumns();
const PlanColumn& Column(ColumnId id);
const PlanColumn& ColumnOf(FieldId field);

// The columns a narrow screen shows first: what a port is and what the
// decision turns on (timing, edge, width, the wish, STA, what to file).
bool IsKeyFigure(ColumnId id);

// A cell for people: the column's decimals with the reader's separator, a
// length in the reader's unit; empty where the port has no such figure; the
// name and the kind word as they are.
std::string CellText(const PlanColumn& column, const Port& port, const PortFigures& figures, const Reader& reader);
// The decimals a cell shows in `unit`: a length one more in inches.
int Decimals(const PlanColumn& column, LengthUnit unit);
// The header in the reader's language, a length's with its unit: "Edge in".
std::string HeaderText(const PlanColumn& column, const Reader& reader);

// The columns the command line and the report print, in their order: the
// computed figures, then the gasket's and the wanted timing's where asked.
std::vector<ColumnId> FigureColumns(bool withGasket, bool withWanted);

// A line of the plan's own words ("PlanColumns"), its figures already
// written: `source` holds %1, %2, ... for `arguments`.
Phrase PlanWords(const char* source, const std::vector<std::string>& arguments = {});

// "Swept volume 124.8 cm³": the line above the totals.
Phrase SweptVolume(const PlanFigures& figures, calc::DecimalSeparator separator);

// The totals under the table, a sentence a line: the exhaust and transfer
// STA, the blowdown, and the deck with a gasket change where one is asked.
std::vector<Phrase> Totals(const PlanFigures& figures, const Reader& reader);

// The field's value as a user edits it: the engine's numbers in full, a
// port's figures as its cell shows them. Empty where there is none.
std::string FieldText(const Plan& plan, const PlanFigures& figures, FieldId id, std::optional<std::size_t> row,
                      calc::DecimalSeparator separator);

}  // namespace portcalc::plan
