// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram_paint.h"

#include "drawing_painter.h"
#include "plan_messages.h"

namespace portcalc::planwin {

void PaintTimingCircle(QPainter& painter, const QRectF& area, const plan::PlanFigures& figures, const QPalette& palette,
                       calc::DecimalSeparator separator, const Ghosts& ghosts)
{
    const std::vector<plan::AreaSample> none;
    const plan::Reader reader = WindowReader(separator);
    PaintDrawing(painter, plan::TimingCircle(area.width(), area.height(), {figures, none, ghosts, reader}),
                 area, palette.color(QPalette::WindowText), false);
}

void PaintAreaCurve(QPainter& painter, const QRectF& area, const std::vector<plan::AreaSample>& curve,
                    const plan::PlanFigures& figures, const QPalette& palette, calc::DecimalSeparator separator,
                    const Ghosts& ghosts)
{
    const plan::Reader reader = WindowReader(separator);
    PaintDrawing(painter, plan::AreaCurve(area.width(), area.height(), {figures, curve, ghosts, reader}),
                 area, palette.color(QPalette::WindowText), false);
}

QPalette PrintPalette()
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    return palette;
}

}  // namespace portcalc::planwin
