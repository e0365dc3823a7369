// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_diagrams.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QToolTip>
#include <variant>

#include "plan_messages.h"

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanDiagrams)
};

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
    void operator()(const plan::Box& b) const
    {
        p_.fillRect(QRectF(At(b.topLeft), QSizeF(b.width, b.height)), ColourOf(b.fill));
    }
    void operator()(const plan::Text& t) const
    {
        QFont font = p_.font();
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(t.size))));
        p_.setFont(font);
        p_.setPen(ColourOf(t.colour));
        const QString text = QString::fromStdString(t.text);
        const QFontMetricsF metrics(font, p_.device());
        const double advance = metrics.horizontalAdvance(text);
        const QPointF at = At(t.at);
        const double x = t.anchor == plan::TextAnchor::Start ? at.x()
                         : t.anchor == plan::TextAnchor::Middle ? at.x() - advance / 2
                                                                : at.x() - advance;
        p_.drawText(QPointF(x, at.y() + (metrics.ascent() - metrics.descent()) / 2), text);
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

// A paint event is no place for a box: a diagram that cannot be drawn says
// so where it would have been, and the next change draws it again.
void PaintOrSayWhy(QPainter& painter, const QRect& area, const QPalette& palette, const std::function<void()>& paint)
{
    try {
        paint();
    } catch (const std::exception&) {
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, Texts::tr("The diagram cannot be drawn."));
    }
}

}  // namespace

void PaintDrawing(QPainter& painter, const plan::Drawing& drawing, const QRectF& area, const QColor& ink,
                  bool withBackground)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const ShapePainter paint(painter, area.topLeft(), ink);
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

void PaintTimingCircle(QPainter& painter, const QRectF& area, const plan::PlanFigures& figures, const QPalette& palette,
                       calc::DecimalSeparator separator, const Ghosts& ghosts)
{
    const std::vector<plan::AreaSample> none;
    const plan::Translator translate = WindowTranslator();
    PaintDrawing(painter, plan::TimingCircle(area.width(), area.height(), {figures, none, ghosts, translate, separator}),
                 area, palette.color(QPalette::WindowText), false);
}

void PaintAreaCurve(QPainter& painter, const QRectF& area, const std::vector<plan::AreaSample>& curve,
                    const plan::PlanFigures& figures, const QPalette& palette, calc::DecimalSeparator separator,
                    const Ghosts& ghosts)
{
    const plan::Translator translate = WindowTranslator();
    PaintDrawing(painter, plan::AreaCurve(area.width(), area.height(), {figures, curve, ghosts, translate, separator}),
                 area, palette.color(QPalette::WindowText), false);
}

void DiagramView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QWidget::changeEvent(event);
}

TimingCircleView::TimingCircleView(const PlanDocument& document, std::function<calc::DecimalSeparator()> separator,
                                   QWidget* parent)
    : DiagramView(parent), document_(document), separator_(std::move(separator))
{
    setMinimumSize(240, 240);
    Retranslate();
}

void TimingCircleView::Retranslate() { setAccessibleName(Texts::tr("Timing diagram")); }

plan::Drawing TimingCircleView::Layout() const
{
    const std::vector<plan::AreaSample> none;
    const plan::Translator translate = WindowTranslator();
    return plan::TimingCircle(width(), height(),
                              {document_.Figures(), none, ghosts ? ghosts() : Ghosts(), translate, separator_()});
}

void TimingCircleView::Describe()
{
    QStringList said;
    for (const plan::DrawingPart& part : Layout().parts) {
        if (part.id != "background") {
            said.push_back(ShownText(part.title));
        }
    }
    setAccessibleDescription(said.join(QLatin1Char('\n')));
}

void TimingCircleView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintOrSayWhy(painter, rect(), palette(),
                  [&] { PaintDrawing(painter, Layout(), rect(), palette().color(QPalette::WindowText), false); });
}

AreaCurveView::AreaCurveView(const PlanDocument& document, std::function<calc::DecimalSeparator()> separator,
                             QWidget* parent)
    : DiagramView(parent), document_(document), separator_(std::move(separator))
{
    setMinimumSize(320, 220);
    setMouseTracking(true);
    Retranslate();
}

void AreaCurveView::Retranslate() { setAccessibleName(Texts::tr("Open area against crank angle")); }

void AreaCurveView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintOrSayWhy(painter, rect(), palette(), [&] {
        PaintAreaCurve(painter, rect(), document_.Curve(), document_.Figures(), palette(), separator_(),
                       ghosts ? ghosts() : Ghosts());
    });
}

void AreaCurveView::mouseMoveEvent(QMouseEvent* event)
{
    const plan::AngleSpan span = plan::OpenSpan(document_.Figures(), ghosts ? ghosts() : Ghosts());
    const double deg = plan::AngleAt(event->position().x(), width(), height(), span);
    QToolTip::showText(event->globalPosition().toPoint(),
                       SaidText(plan::AreaReadOut(deg, plan::AreaAt(document_.Plan(), deg), separator_())), this);
}

}  // namespace portcalc::planwin
