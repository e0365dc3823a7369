// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <vector>

#include "diagrams.h"
#include "drawing.h"
#include "number_text.h"
#include "plan.h"

// The core's diagrams painted by Qt in the window's language,
// without widgets: the window, its exports and the command line's sheet.

namespace portcalc::planwin {

// What is drawn faintly under the plan: the baseline's events.
using Ghost = plan::Ghost;
using Ghosts = std::vector<plan::Ghost>;

// The diagrams as on screen, in `palette`'s text colour, into `area`.
void PaintTimingCircle(QPainter& painter, const QRectF& area, const plan::PlanFigures& figures, const QPalette& palette,
                       calc::DecimalSeparator separator, const Ghosts& ghosts = {});
void PaintAreaCurve(QPainter& painter, const QRectF& area, const std::vector<plan::AreaSample>& curve,
                    const plan::PlanFigures& figures, const QPalette& palette, calc::DecimalSeparator separator,
                    const Ghosts& ghosts = {});

// Black on white, for paper whatever the screen's colours.
QPalette PrintPalette();

}  // namespace portcalc::planwin
