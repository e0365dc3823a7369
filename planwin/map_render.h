// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include "drawing.h"
#include "port_map.h"

// The port map drawn by Qt at 1:1: a PDF on a page that holds it (A4
// landscape, else A3 landscape, else A4 sheets to be joined at their marks;
// Letter and Tabloid for paper measured in inches),
// or a PNG at 10 pixels a mm. Empty when it cannot be drawn. Needs only
// QtGui, so the command line can draw it too (through a module it loads).
// The PDF is titled with the drawing's title.

namespace portcalc::planwin {

QByteArray MapPdfBytes(const plan::Drawing& map, plan::PaperFamily family = plan::PaperFamily::Iso);
QByteArray MapPngBytes(const plan::Drawing& map);

// A diagram (see diagrams.h) as a PNG at its own size, or on an A4 page
// (landscape when it is wider than high) as a PDF. Empty when it cannot be
// drawn.
QByteArray DiagramPngBytes(const plan::Drawing& diagram);
QByteArray DiagramPdfBytes(const plan::Drawing& diagram);

}  // namespace portcalc::planwin
