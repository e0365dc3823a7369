// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "fields.h"

// Every typed field against each rule it can break, on the example profile
// (row 1 is "Exhaust", 194°, 38 mm wide, corner R 6; deck 1.2, stroke 54.5),
// with the refusal a user reads in each language. The window and the browser
// page must both say exactly this, naming the field as the user sees it.

namespace portcalc::tests {

struct FieldRefusal {
    const char* name;
    plan::FieldId field;
    std::optional<std::size_t> row;
    std::string typed;
    char separator;
    const char* english;
    const char* german;
};

inline const std::string kLongName(101, 'n');

inline const FieldRefusal kFieldRefusals[] = {
    {"PortNameEmpty", plan::FieldId::PortName, 0, "  ", '.', "A port needs a name.", "Ein Kanal braucht einen Namen."},
    {"PortNameTaken", plan::FieldId::PortName, 0, "Transfer A", '.',
     "Row 1, Port: '\u2068Transfer A\u2069' is already the name of row 3",
     "Zeile 1, Kanal: '\u2068Transfer A\u2069' ist schon der Name von Zeile 3"},
    {"PortNameTooLong", plan::FieldId::PortName, 0, kLongName, '.',
     "Row 1, Port: must be at most 100 characters long", "Zeile 1, Kanal: darf höchstens 100 Zeichen lang sein"},
    {"KindUnknown", plan::FieldId::Kind, 0, "boost", '.', "The kind is exhaust, transfer or inlet.",
     "Die Art ist Auslass, Überströmer oder Einlass."},
    {"TimingTooLarge", plan::FieldId::Timing, 0, "400", '.', "Row 1, Timing °: must be between 0 and 360 degrees",
     "Zeile 1, Steuerzeit °: muss zwischen 0 und 360 Grad liegen"},
    {"TimingNoNumber", plan::FieldId::Timing, 0, "12x", '.', "'\u206812x\u2069' is not a number (the decimal separator is '.').",
     "'\u206812x\u2069' ist keine Zahl (das Dezimaltrennzeichen ist '.')."},
    {"TimingWrongSeparator", plan::FieldId::Timing, 0, "194.5", ',',
     "'\u2068194.5\u2069' is not a number (the decimal separator is ',').",
     "'\u2068194.5\u2069' ist keine Zahl (das Dezimaltrennzeichen ist ',')."},
    {"TimingEmpty", plan::FieldId::Timing, 0, "", '.', "'\u2068\u2069' is not a number (the decimal separator is '.').",
     "'\u2068\u2069' ist keine Zahl (das Dezimaltrennzeichen ist '.')."},
    {"EdgeAboveTdc", plan::FieldId::Edge, 0, "0.5", '.',
     "Row 1, Edge mm: must be below the crown's position at TDC (the deck height)",
     "Zeile 1, Oberkante mm: muss unter der Stellung des Kolbenbodens im OT liegen (der Deckhöhe)"},
    {"EdgeBelowBdc", plan::FieldId::Edge, 0, "80", '.',
     "Row 1, Edge mm: must be above the crown's position at BDC (deck height + stroke)",
     "Zeile 1, Oberkante mm: muss über der Stellung des Kolbenbodens im UT liegen (Deckhöhe + Hub)"},
    {"WidthZero", plan::FieldId::Width, 0, "0", '.', "Row 1, Width mm: must be greater than 0",
     "Zeile 1, Breite mm: muss größer als 0 sein"},
    {"WidthTooLarge", plan::FieldId::Width, 0, "6000", '.', "Row 1, Width mm: must be from 1 to 5000 mm",
     "Zeile 1, Breite mm: muss von 1 bis 5000 mm reichen"},
    // A chord of 60 mm has no place on a bore of 54.
    {"WidthOverBore", plan::FieldId::Width, 0, "60", '.', "Row 1, Width mm: must be at most the bore, 54 mm",
     "Zeile 1, Breite mm: darf höchstens die Bohrung sein, 54 mm"},
    {"CornerNegative", plan::FieldId::CornerRadius, 0, "-1", '.', "Row 1, Corner R mm: must be 0 or more",
     "Zeile 1, Eckradius mm: muss 0 oder mehr sein"},
    {"CornerOverHalfWidth", plan::FieldId::CornerRadius, 0, "20", '.', "Row 1, Corner R mm: must be at most half the width",
     "Zeile 1, Eckradius mm: darf höchstens die halbe Breite sein"},
    {"CountZero", plan::FieldId::Count, 0, "0", '.', "Row 1, Count: must be a whole number from 1 to 1000",
     "Zeile 1, Anzahl: muss eine ganze Zahl von 1 bis 1000 sein"},
    {"CountFraction", plan::FieldId::Count, 0, "1,5", ',', "Row 1, Count: must be a whole number from 1 to 1000",
     "Zeile 1, Anzahl: muss eine ganze Zahl von 1 bis 1000 sein"},
    {"CountBeyondInt", plan::FieldId::Count, 0, "1e12", '.', "Row 1, Count: must be a whole number from 1 to 1000",
     "Zeile 1, Anzahl: muss eine ganze Zahl von 1 bis 1000 sein"},
    {"BottomAboveEdge", plan::FieldId::Bottom, 0, "10", '.', "Row 1, Lower edge mm: must be below the upper edge",
     "Zeile 1, Unterkante mm: muss unter der Oberkante liegen"},
    {"BottomNoNumber", plan::FieldId::Bottom, 0, "tief", '.', "'\u2068tief\u2069' is not a number (the decimal separator is '.').",
     "'\u2068tief\u2069' ist keine Zahl (das Dezimaltrennzeichen ist '.')."},
    {"WantedTooLarge", plan::FieldId::WantedTiming, 0, "361", '.', "Row 1, Wanted °: must be between 0 and 360 degrees",
     "Zeile 1, Soll °: muss zwischen 0 und 360 Grad liegen"},
    {"PlaceTooLarge", plan::FieldId::Place, 0, "200", '.', "Row 1, Place °: must be from -180 to 180 degrees",
     "Zeile 1, Lage °: muss zwischen -180 und 180 Grad liegen"},
    {"PlanNameTooLong", plan::FieldId::PlanName, std::nullopt, kLongName, '.',
     "Plan name: must be at most 100 characters long", "Planname: darf höchstens 100 Zeichen lang sein"},
    {"BoreZero", plan::FieldId::Bore, std::nullopt, "0", '.', "Bore: must be greater than 0",
     "Bohrung: muss größer als 0 sein"},
    {"BoreTooLarge", plan::FieldId::Bore, std::nullopt, "6000", '.', "Bore: must be from 1 to 5000 mm",
     "Bohrung: muss von 1 bis 5000 mm reichen"},
    {"StrokeEmpty", plan::FieldId::Stroke, std::nullopt, "", '.', "'\u2068\u2069' is not a number (the decimal separator is '.').",
     "'\u2068\u2069' ist keine Zahl (das Dezimaltrennzeichen ist '.')."},
    {"RodShorterThanCrank", plan::FieldId::Rod, std::nullopt, "20", '.',
     "Con-rod: must be longer than the crank radius (half the stroke)",
     "Pleuellänge: muss länger als der Kurbelradius (der halbe Hub) sein"},
    {"DeckTooLow", plan::FieldId::Deck, std::nullopt, "-6000", '.', "Deck height: must be from -5000 to 5000 mm",
     "Deckhöhe: muss von -5000 bis 5000 mm reichen"},
    {"RpmTooSmall", plan::FieldId::Rpm, std::nullopt, "0,5", ',', "Engine speed: must be from 1 to 100000 rpm",
     "Drehzahl: muss von 1 bis 100000 U/min reichen"},
    {"GasketBeyondStroke", plan::FieldId::GasketChange, std::nullopt, "100", '.',
     "Base gasket change: must be from -54.5 to 54.5 mm", "Fußdichtung ändern: muss von -54.5 bis 54.5 mm reichen"},
    {"GasketClosesNever", plan::FieldId::GasketChange, std::nullopt, "30", '.',
     "Base gasket change: '\u2068Exhaust\u2069' would never close: its upper edge would be above the crown at TDC",
     "Fußdichtung ändern: '\u2068Exhaust\u2069' würde nie schließen: seine Oberkante läge über dem Kolbenboden im OT"},
};

}  // namespace portcalc::tests
