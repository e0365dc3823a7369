// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "number_text.h"
#include "plan.h"
#include "field_id.h"
#include "rules.h"
#include "wording.h"

// Every value of a plan a user types, described once: its key (as profiles,
// CSV and JSON name it), what a window calls it, its unit and definition,
// how its typed text is read and shown, and what a new port holds. The
// window's fields and columns, the page's and the edits of a plan session
// all read this table.

namespace portcalc::plan {

// Whose value a field holds: where it is shown, what it is saved with.
enum class FieldOwner {
    Plan,    // the plan's own: its name, the gasket change
    Engine,  // a profile's "engine"
    Port,    // a column of the port table
    Head,    // the head's setup
    Pipe,    // the pipe's setup
};

// How the text a user types into the field becomes its value.
enum class FieldReading {
    Text,            // as typed (the plan's name)
    Name,            // as typed, trimmed, never empty (a port's name)
    Kind,            // one of the two kind words
    Number,          // a number, read as the calculator's entry fields read it
    OptionalNumber,  // a number, or empty for none
    WholeNumber,     // a whole number within the rule's bounds
    PartNumber,      // a number of the head or the pipe, or empty for none; typing one
                     // sets the part up
};

// Where a number the user types lives in a plan. A port's number field with
// a place here is read, written, shown and defaulted from this table alone;
// the names, the kind, the edge and the count are read their own ways.
struct NumberPlace {
    double Engine::* engine = nullptr;
    std::optional<double> Engine::* optionalOfEngine = nullptr;
    double Port::* port = nullptr;
    std::optional<double> Port::* optionalOfPort = nullptr;
    // A port's number a profile may leave out, and what it then holds;
    // none: the profile must give it.
    std::optional<double> absent = std::nullopt;
    // What a port added to the plan holds.
    double newPort = 0;
    // What a port's number keeps, checked with the plan's other rules.
    std::optional<Bounds> bounds = std::nullopt;
    // A profile leaves the number out while it holds its absent value: a
    // plan that does not use a field added since reads in older versions.
    bool omittedWhenAbsent = false;
};

// Where a port's field stands in the plan's table. The fields a plan had
// when its figures were added stand before them; a field added since stands
// after, so that a CSV's columns and a window's hidden columns keep their
// places.
enum class ColumnPlace {
    BeforeFigures,
    AfterFigures,
};

struct Field {
    FieldId id;
    FieldOwner owner;
    const char* key;      // "bore_mm", "timing_deg", "head.volume_cm3"
    Words label;          // "&Bore" (with its access key), "Timing °" (a header holds its unit,
                          // a length's as %1: "Edge %1")
    Words unit;           // "mm" (a length's, in the plan's unit), "rpm"; none for a port's column
    Words definition;     // what it holds and how it is reckoned (a tooltip)
    FieldReading reading;
    int decimals = 0;     // a port's cell, for people; machines get full precision
    NumberPlace number{};
    ColumnPlace column = ColumnPlace::AfterFigures;
    // The command line's option for it ("--bore"); none where it takes none.
    const char* option = nullptr;

    bool OfPort() const { return owner == FieldOwner::Port; }
    // Typing into it key by key is one undo step: a field of the plan or its
    // parts; a port's cell is committed whole.
    bool MergesTyping() const { return owner != FieldOwner::Port; }
};

// Whether what is typed into the field is read as a number (a phone then
// offers its decimal keyboard).
bool IsNumber(const Field& field);

const std::vector<Field>& Fields();
// The fields of one owner, in the table's order.
std::vector<const Field*> FieldsOf(FieldOwner owner);
// Bore, stroke, rod, deck, speed and skirt: the fields a profile's "engine" holds.
bool OfEngine(FieldId id);
const Field& FieldOf(FieldId id);
// A field not of a port (`ofPort` false) or the port's, by its key.
const Field* FieldByKey(const std::string& key, bool ofPort);
// The problem with the field it is about, where the table has one by its key.
PlanProblem Identified(PlanProblem problem);

// Whether the field holds a length: the plan keeps it in millimetres, a
// user types and reads it in the plan's unit.
bool IsLength(const Field& field);

// The label without its access key: "Bore", "Timing °", "Edge in" (a
// length's column names the unit); as a phrase, for a sentence that names
// the field.
std::string LabelText(const Field& field, const Translator& translate, LengthUnit unit);
Phrase LabelPhrase(const Field& field, LengthUnit unit);
// The unit beside an engine's field: "rpm", or the length unit for a length.
std::string UnitText(const Field& field, const Translator& translate, LengthUnit unit);

// Reads `typed` into `plan` (the port at `row` for a port's field). A
// problem, with the field and row, when the text is no value of the field;
// a length is read in the plan's unit;
// the plan's rules are not checked here. A kind is its word in the
// translator's language or in profiles'.
std::optional<PlanProblem> ReadField(Plan& plan, FieldId id, std::optional<std::size_t> row, const std::string& typed,
                                     calc::DecimalSeparator separator, const Translator& translate);

// "exhaust", "transfer": the words of profiles, CSV and JSON.
const char* KindKey(PortKind kind);

// The kind's word in the translator's language.
std::string KindWord(PortKind kind, const Translator& translate);

// What a port added to the plan holds: a transfer port, as most ports added
// to a cylinder are.
Port NewPort(std::string name);

// "Port 4", or the first such name no port has, for the port added next.
std::string NewPortName(const Plan& plan, const Translator& translate);
// "Transfer A copy", made unique: the name of a copy of the port at `row`.
std::string CopyName(const Plan& plan, std::size_t row, const Translator& translate);

}  // namespace portcalc::plan
