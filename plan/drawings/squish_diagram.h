// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing.h"
#include "head.h"
#include "reader.h"

// The squish velocity against crank angle, from exhaust closing to TDC, as
// the window, the page and the command line draw it.

namespace portcalc::plan {

inline constexpr double kSquishDiagramWidth = 900;
inline constexpr double kSquishDiagramHeight = 420;

// Parts: "axes", "squish-curve" (titled with the peak), "peak".
// Precondition: the head has squish figures.
Drawing SquishDiagram(const SquishFigures& squish, const Reader& reader, double width = kSquishDiagramWidth, double height = kSquishDiagramHeight);

}  // namespace portcalc::plan
