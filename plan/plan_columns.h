// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "number_text.h"
#include "plan.h"

// The plan's table, described once: every column's key (JSON and CSV), its
// header and unit (English, the window translates them), its decimals for
// people, its value and whether a user types it. The window's table, the
// report, the CSV and the command line's text and JSON all read it.

namespace portcalc::plan {

enum class FieldId;

enum class ColumnId {
    Name,
    Kind,
    Timing,
    Edge,
    Width,
    CornerRadius,
    Count,
    Bottom,
    WantedTiming,
    Opens,
    Closes,
    OpenMs,
    AngleArea,
    TimeArea,
    Sta,
    TimingWithGasket,
    File,
    GasketForWanted,
    Place,
};

struct PlanColumn {
    ColumnId id;
    const char* key;     // "timing_deg"; none for columns only a window shows
    const char* header;  // "Timing °", English
    int decimals;        // for people; machines get full precision
    // The plan's field the user types into the column; none: computed.
    std::optional<FieldId> field;
    bool Editable() const { return field.has_value(); }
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

// "exhaust", "transfer": the words of profiles, CSV and JSON.
const char* KindKey(PortKind kind);

// A cell for people: the column's decimals with the separator given; empty
// where the port has no such figure; the name and the kind word as they are.
std::string CellText(const PlanColumn& column, const Port& port, const PortFigures& figures,
                     calc::DecimalSeparator separator);

// The columns the command line and the report print, in their order: the
// computed figures, then the gasket's and the wanted timing's where asked.
std::vector<ColumnId> FigureColumns(bool withGasket, bool withWanted);

// A sentence with its figures apart, so that a window can say it in its own
// language: `text` holds %1, %2, ... for `arguments`.
struct Sentence {
    const char* text;
    std::vector<std::string> arguments;
};
// The sentence in English, its figures in place.
std::string Said(const Sentence& sentence);

// "Swept volume 124.8 cm³": the line above the totals.
Sentence SweptVolume(const PlanFigures& figures, calc::DecimalSeparator separator);

// The totals under the table, a sentence a line: the exhaust and transfer
// STA, the blowdown, and the deck with a gasket change where one is asked.
std::vector<Sentence> Totals(const PlanFigures& figures, calc::DecimalSeparator separator);

}  // namespace portcalc::plan
