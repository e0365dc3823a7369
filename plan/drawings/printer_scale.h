// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "drawing.h"
#include "number_text.h"
#include "wording.h"
#include "paper.h"
#include "reader.h"

// Printers scale: one prints a 100 mm line at 99.6 mm. A drawing at 1:1 is
// drawn larger by the printer's factor across and down, so that what comes
// out of that printer is true size; a calibration sheet finds the factors.

namespace portcalc::plan {

struct PrinterScale {
    double x = 1;  // across the paper
    double y = 1;  // down the paper
    bool operator==(const PrinterScale&) const = default;
};

// Factors no printer needs: a printer that far off is set to fit the page.
inline constexpr double kMinPrinterScale = 0.5;
inline constexpr double kMaxPrinterScale = 2.0;

// Why a factor is refused ("must be from 0.5 to 2"), or none.
std::optional<std::string> PrinterScaleRefusal(double factor);

// The factors as typed into a window: read into `scale`, or why not, said
// of the factor across or down, `scale` left as it was.
struct PrinterScaleProblem {
    bool down;
    Phrase why;
};
std::optional<PrinterScaleProblem> ReadPrinterScale(const std::string& across, const std::string& down,
                                                    calc::DecimalSeparator separator, PrinterScale& scale);

// The drawing `scale` times as large across and down, every shape with it
// (a circle or arc scaled unevenly becomes the ellipse it then is, as
// short chords), and, where the scale is not 1, a line below it that says
// the factors it was drawn with. Line widths and text sizes stay.
Drawing ForPrinter(const Drawing& drawing, PrinterScale scale, const Reader& reader);

// A page to measure the printer by: a 100 mm square, 100 mm bars across and
// down, 4 in bars the same, and how to turn what is measured into the
// factors. Drawn with `scale`, it shows whether the factors are right.
Drawing CalibrationSheet(PaperFamily paper, PrinterScale scale, const Reader& reader);

}  // namespace portcalc::plan
