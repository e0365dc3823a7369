// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squish_view.h"

#include <QPainter>

#include "drawing_painter.h"

namespace portcalc::planwin {

SquishView::SquishView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("squishDiagram"));
    setMinimumSize(240, 140);
    hide();
}

void SquishView::Show(std::optional<plan::Drawing> drawing)
{
    drawing_ = std::move(drawing);
    setVisible(drawing_.has_value());
    if (drawing_) {
        setAccessibleName(QString::fromStdString(drawing_->title));
    }
    update();
}

void SquishView::paintEvent(QPaintEvent*)
{
    if (!drawing_) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing keeps its proportions, centred in the room it has.
    const double scale = std::min(width() / drawing_->width, height() / drawing_->height);
    const QSizeF size(drawing_->width * scale, drawing_->height * scale);
    const QRectF area(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    PaintDrawing(painter, *drawing_, area, palette().color(QPalette::WindowText), false);
}

}  // namespace portcalc::planwin
