// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing.h"
#include "pipe.h"
#include "reader.h"

// The tuned pipe on paper: its two cones developed flat at 1:1, to be cut
// from sheet and rolled, and a side view with every length and diameter.

namespace portcalc::plan {

struct PipeDrawingOptions {
    // A strip added along one straight edge of each cone, to lap or weld.
    double weldAllowanceMm = 0;
    // Who reads its words; the drawing itself stays millimetres at 1:1.
    Reader reader;
};


// In mm at 1:1. Parts "cone-diffuser" and "cone-baffle" (the outline first,
// a closed Path of two arcs about the cone's apex), "allowance-diffuser",
// "allowance-baffle" where an allowance is asked, "scale-bar".
Drawing ConePatterns(const PipeFigures& pipe, const PipeDrawingOptions& options = {});

// Scaled to `width` view units: the pipe's outline along its axis with the
// lengths and diameters, cone angles as half-angles.
inline constexpr double kPipeSideViewWidth = 1200;
inline constexpr double kPipeSideViewHeight = 420;
Drawing PipeSideView(const PipeFigures& pipe, const PipeDrawingOptions& options = {});

}  // namespace portcalc::plan
