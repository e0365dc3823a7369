// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "units.h"

// The paper everything printed goes on, and what every print shares: the
// sizes of the sheets, the room a printer cannot print on, the margin and
// the scale bar of a drawing at 1:1, the margin and the dots of a report.
// One place, so that the window, the page and the command line lay out the
// same sheet.

namespace portcalc::plan {

// The paper a drawing at 1:1 goes on: A4, or A3 where one sheet of it holds
// the drawing; or, where paper is measured in inches, Letter and Tabloid.
enum class PaperFamily { Iso, Us };
struct Paper {
    const char* name;  // "A4", "Letter": as a print dialog names it
    double longMm;
    double shortMm;
};
inline constexpr Paper kA4{"A4", 297, 210};
inline constexpr Paper kA3{"A3", 420, 297};
inline constexpr Paper kLetter{"Letter", 279.4, 215.9};
inline constexpr Paper kTabloid{"Tabloid", 431.8, 279.4};

// Room a printer cannot print on, and the overlap of sheets to join.
inline constexpr double kPrinterMarginMm = 8;

// Round every drawing at 1:1 (the port map, the degree wheel, the cones).
inline constexpr double kDrawingMarginMm = 12;
// The bar every print at 1:1 is checked by: 100 mm whatever unit the words
// are in, since a ruler in either unit measures it.
inline constexpr double kScaleBarMm = 100;

// The paper a report is set on: a 15 mm margin all round, figures laid out
// in dots of 300 per inch.
inline constexpr double kSheetMarginMm = 15;
inline constexpr int kSheetDotsPerInch = 300;
// The box inside that margin on both A4 (210 mm wide) and Letter (279.4 mm
// high): where a browser, which does not say which paper it has, sets a
// sheet.
inline constexpr double kCommonSheetWidthMm = kA4.shortMm - 2 * kSheetMarginMm;
inline constexpr double kCommonSheetHeightMm = kLetter.longMm - 2 * kSheetMarginMm;

}  // namespace portcalc::plan
