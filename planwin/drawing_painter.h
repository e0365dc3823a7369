// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "drawing.h"

// The core's drawings painted by Qt: the screen, PNG, PDF and print show
// what the SVG holds. Needs only QtGui, so the command line's module paints
// with it too.

namespace portcalc::planwin {

// Paints a drawing into `area`, its view units stretched to fill it; the
// medium's text in `ink`. A screen leaves out the white background a file
// has.
void PaintDrawing(QPainter& painter, const plan::Drawing& drawing, const QRectF& area, const QColor& ink,
                  bool withBackground);

}  // namespace portcalc::planwin
