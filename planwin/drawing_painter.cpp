// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <variant>

namespace portcalc::planwin {
namespace {

constexpr double kReferencePixels = 100;

class ShapePainter {
public:
    ShapePainter(QPainter& painter, QPointF origin, QColor ink) : p_(painter), origin_(origin), ink_(std::move(ink)) {}

    void operator()(const plan::Line& l) const
    {
        p_.setPen(PenOf(l.pen));
        p_.drawLine(At(l.from), At(l.to));
    }
    void operator()(const plan::Circle& c) const
    {
        p_.setPen(PenOf(c.pen));
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(At(c.centre), c.radius, c.radius);
    }
    void operator()(const plan::CrankArc& a) const
    {
        // Qt counts from 3 o'clock anticlockwise; the crank from TDC clockwise.
        const QPointF centre = At(a.centre);
        const QRectF box(centre.x() - a.radius, centre.y() - a.radius, 2 * a.radius, 2 * a.radius);
        QPainterPath path;
        path.arcMoveTo(box, 90.0 - a.fromDeg);
        path.arcTo(box, 90.0 - a.fromDeg, -(a.toDeg - a.fromDeg));
        p_.setPen(PenOf(a.pen));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }
    void operator()(const plan::Polyline& line) const
    {
        if (line.points.empty()) {
            return;
        }
        QPainterPath path(At(line.points.front()));
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            path.lineTo(At(line.points[i]));
        }
        if (line.filled) {
            path.closeSubpath();
            p_.fillPath(path, ColourOf(line.fill));
        } else {
            p_.setPen(PenOf(line.pen));
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(path);
        }
    }
    void operator()(const plan::Path& p) const
    {
        QPainterPath path(At(p.start));
        for (const plan::PathStep& step : p.steps) {
            if (const auto* to = std::get_if<plan::Point>(&step)) {
                path.lineTo(At(*to));
            } else {
                const plan::ArcTo& arc = std::get<plan::ArcTo>(step);
                const QPointF centre = At(arc.centre);
                path.arcTo(QRectF(centre.x() - arc.radius, centre.y() - arc.radius, 2 * arc.radius, 2 * arc.radius),
                           arc.fromDeg, arc.sweepDeg);
            }
        }
        if (p.closed) {
            path.closeSubpath();
        }
        p_.setBrush(p.fill ? QBrush(ColourOf(*p.fill)) : QBrush(Qt::NoBrush));
        p_.setPen(p.pen ? PenOf(*p.pen) : QPen(Qt::NoPen));
        p_.drawPath(path);
    }
    void operator()(const plan::Box& b) const
    {
        p_.fillRect(QRectF(At(b.topLeft), QSizeF(b.width, b.height)), ColourOf(b.fill));
    }
    void operator()(const plan::Text& t) const
    {
        // Fonts come in whole pixels; a drawing in mm has texts of 2.6 units.
        // Such a text is set at a large size and scaled down to its own.
        const double whole = std::round(t.size);
        const double set = whole == t.size && whole >= 1 ? whole : kReferencePixels;
        const double scale = t.size / set;
        QFont font = p_.font();
        font.setPixelSize(static_cast<int>(set));
        font.setBold(t.bold);
        p_.setFont(font);
        p_.setPen(ColourOf(t.colour));
        const QString text = QString::fromStdString(t.text);
        const QFontMetricsF metrics(font, p_.device());
        const double advance = metrics.horizontalAdvance(text);
        const double x = t.anchor == plan::TextAnchor::Start    ? 0
                         : t.anchor == plan::TextAnchor::Middle ? -advance / 2
                                                                : -advance;
        p_.save();
        p_.translate(At(t.at));
        p_.scale(scale, scale);
        p_.drawText(QPointF(x, (metrics.ascent() - metrics.descent()) / 2), text);
        p_.restore();
    }

private:
    QPointF At(const plan::Point& point) const { return origin_ + QPointF(point.x, point.y); }
    QColor ColourOf(const plan::Colour& c) const
    {
        QColor colour = c.ink ? ink_ : QColor(c.red, c.green, c.blue);
        colour.setAlphaF(static_cast<float>(c.alpha));
        return colour;
    }
    QPen PenOf(const plan::Pen& pen) const
    {
        const Qt::PenStyle style = pen.style == plan::LineStyle::Dashed  ? Qt::DashLine
                                   : pen.style == plan::LineStyle::Dotted ? Qt::DotLine
                                                                           : Qt::SolidLine;
        return QPen(ColourOf(pen.colour), pen.width, style, pen.flatCap ? Qt::FlatCap : Qt::SquareCap);
    }

    QPainter& p_;
    QPointF origin_;
    QColor ink_;
};

}  // namespace

void PaintDrawing(QPainter& painter, const plan::Drawing& drawing, const QRectF& area, const QColor& ink,
                  bool withBackground)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    if (drawing.width > 0 && drawing.height > 0) {
        painter.scale(area.width() / drawing.width, area.height() / drawing.height);
    }
    const ShapePainter paint(painter, QPointF(0, 0), ink);
    for (const plan::DrawingPart& part : drawing.parts) {
        if (part.id == "background" && !withBackground) {
            continue;
        }
        for (const plan::Shape& shape : part.shapes) {
            std::visit(paint, shape);
        }
    }
    painter.restore();
}

}  // namespace portcalc::planwin
