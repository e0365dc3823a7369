#include "plan_diagrams.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace portcalc::planwin {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanDiagrams", text); }

// A point on the circle at crank angle θ, TDC at the top, clockwise.
QPointF OnCircle(const QPointF& centre, double radius, double crankDeg)
{
    const double a = crankDeg * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

void Arc(QPainter& painter, const QPointF& centre, double radius, double fromDeg, double toDeg)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt counts from 3 o'clock anticlockwise in sixteenths of a degree.
    painter.drawArc(box, static_cast<int>(std::lround((90.0 - fromDeg) * 16)),
                    -static_cast<int>(std::lround((toDeg - fromDeg) * 16)));
}

constexpr int kCurveSteps = 360;

// The size of the area diagram's text, and the plot inside its margins: both
// grow with the picture, so a page prints as the screen shows.
int AreaFontPixels(const QRectF& area) { return std::max(9, static_cast<int>(std::min(area.width(), area.height()) / 30)); }

QRectF PlotArea(const QRectF& area)
{
    const double em = AreaFontPixels(area);
    return area.adjusted(em * 5, em * 2.4, -em, -em * 3.4);
}

}  // namespace

QColor ExhaustColour() { return {214, 69, 48}; }
QColor TransferColour() { return {38, 120, 214}; }
QColor BlowdownColour() { return {236, 160, 0}; }

std::vector<plan::AreaSample> CurveOf(const plan::Plan& plan) { return plan::AreaCurve(plan, kCurveSteps); }

void PaintTimingCircle(QPainter& painter, const QRectF& area, const plan::PlanFigures& figures, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette.color(QPalette::WindowText);
    const double size = std::min(area.width(), area.height());
    const double radius = size * 0.36;
    const QPointF centre = area.center();

    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    QFont font = painter.font();
    font.setPixelSize(std::max(9, static_cast<int>(size / 40)));
    painter.setFont(font);
    for (int deg = 0; deg < 360; deg += 30) {
        painter.drawLine(OnCircle(centre, radius * 0.96, deg), OnCircle(centre, radius * 1.04, deg));
        const QString label = deg == 0 ? Tr("TDC") : deg == 180 ? Tr("BDC") : QString::number(deg) + QStringLiteral("°");
        const QPointF at = OnCircle(centre, radius * 1.16, deg);
        const QRectF box = painter.fontMetrics().boundingRect(label);
        painter.drawText(QRectF(at.x() - box.width() / 2 - 2, at.y() - box.height() / 2, box.width() + 4, box.height()),
                         Qt::AlignCenter, label);
    }

    // Exhaust arcs outside, transfer arcs inside, each port a ring of its own.
    int exhaustRing = 0;
    int transferRing = 0;
    const double width = std::max(3.0, size / 70);
    for (const plan::PortFigures& port : figures.ports) {
        const bool exhaust = port.kind == plan::PortKind::Exhaust;
        const double r = exhaust ? radius * 0.9 - width * 1.6 * exhaustRing++ : radius * 0.62 - width * 1.6 * transferRing++;
        painter.setPen(QPen(exhaust ? ExhaustColour() : TransferColour(), width, Qt::SolidLine, Qt::FlatCap));
        Arc(painter, centre, r, port.opensDeg, port.closesDeg);
        painter.setPen(QPen(ink, 1));
        painter.drawLine(OnCircle(centre, r - width, port.opensDeg), OnCircle(centre, r + width, port.opensDeg));
        painter.drawLine(OnCircle(centre, r - width, port.closesDeg), OnCircle(centre, r + width, port.closesDeg));
    }
    if (figures.blowdown && figures.blowdown->deg > 0) {
        const double opens = std::min_element(figures.ports.begin(), figures.ports.end(), [](const auto& a, const auto& b) {
                                 const bool ae = a.kind == plan::PortKind::Exhaust;
                                 const bool be = b.kind == plan::PortKind::Exhaust;
                                 return ae != be ? ae : a.opensDeg < b.opensDeg;
                             })->opensDeg;
        painter.setPen(QPen(BlowdownColour(), width * 2.2, Qt::SolidLine, Qt::FlatCap));
        Arc(painter, centre, radius * 1.0, opens, opens + figures.blowdown->deg);
        painter.setPen(QPen(ink, 1));
        const QPointF at = OnCircle(centre, radius * 0.35, opens + figures.blowdown->deg / 2);
        const QString label = Tr("blowdown %1°").arg(figures.blowdown->deg, 0, 'f', 1);
        const QRectF box = painter.fontMetrics().boundingRect(label);
        painter.drawText(QRectF(at.x() - box.width() / 2 - 2, at.y() - box.height() / 2, box.width() + 4, box.height()),
                         Qt::AlignCenter, label);
    }
    painter.restore();
}

void PaintAreaCurve(QPainter& painter, const QRectF& area, const std::vector<plan::AreaSample>& curve,
                    const plan::PlanFigures& figures, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette.color(QPalette::WindowText);
    QFont font = painter.font();
    const int em = AreaFontPixels(area);
    font.setPixelSize(em);
    painter.setFont(font);
    const QRectF plot = PlotArea(area);
    double top = 1;
    for (const plan::AreaSample& s : curve) {
        top = std::max({top, s.exhaustMm2, s.transferMm2});
    }
    // A round number of mm² for the top of the axis.
    const double magnitude = std::pow(10.0, std::floor(std::log10(top)));
    const double step = top / magnitude > 5 ? 2 * magnitude : top / magnitude > 2 ? magnitude : magnitude / 2;
    top = std::ceil(top / step) * step;
    auto x = [&](double deg) { return plot.left() + plot.width() * deg / 360.0; };
    auto y = [&](double mm2) { return plot.bottom() - plot.height() * mm2 / top; };

    painter.setPen(QPen(ink, 1));
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    for (int deg = 0; deg <= 360; deg += 30) {
        painter.drawLine(QPointF(x(deg), plot.bottom()), QPointF(x(deg), plot.bottom() + em * 0.3));
        painter.drawText(QRectF(x(deg) - em * 2, plot.bottom() + em * 0.4, em * 4, em * 1.3), Qt::AlignCenter,
                         QString::number(deg));
    }
    for (double v = 0; v <= top + step / 2; v += step) {
        painter.drawLine(QPointF(plot.left() - em * 0.3, y(v)), QPointF(plot.left(), y(v)));
        painter.drawText(QRectF(plot.left() - em * 5, y(v) - em * 0.65, em * 4.4, em * 1.3),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'g', 6));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + em * 1.8, plot.width(), em * 1.4), Qt::AlignCenter,
                     Tr("crank angle after TDC, °"));
    painter.drawText(QRectF(area.left() + em * 0.3, area.top() + em * 0.3, em * 20, em * 1.4), Qt::AlignLeft,
                     Tr("open area, mm²"));

    // The blowdown: the exhaust area before the transfers open.
    if (figures.blowdown && figures.blowdown->deg > 0) {
        double opens = 360;
        for (const plan::PortFigures& p : figures.ports) {
            if (p.kind == plan::PortKind::Exhaust) {
                opens = std::min(opens, p.opensDeg);
            }
        }
        QPainterPath shade(QPointF(x(opens), y(0)));
        for (const plan::AreaSample& s : curve) {
            if (s.crankDeg >= opens && s.crankDeg <= opens + figures.blowdown->deg) {
                shade.lineTo(x(s.crankDeg), y(s.exhaustMm2));
            }
        }
        shade.lineTo(x(opens + figures.blowdown->deg), y(0));
        shade.closeSubpath();
        QColor fill = BlowdownColour();
        fill.setAlpha(110);
        painter.fillPath(shade, fill);
    }
    auto polyline = [&](auto value, const QColor& colour) {
        QPainterPath path;
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const QPointF p(x(curve[i].crankDeg), y(value(curve[i])));
            i == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        painter.setPen(QPen(colour, 2));
        painter.drawPath(path);
    };
    polyline([](const plan::AreaSample& s) { return s.exhaustMm2; }, ExhaustColour());
    polyline([](const plan::AreaSample& s) { return s.transferMm2; }, TransferColour());

    // Legend.
    const struct {
        QColor colour;
        QString text;
    } legend[] = {{ExhaustColour(), Tr("exhaust")}, {TransferColour(), Tr("transfer")}, {BlowdownColour(), Tr("blowdown")}};
    double lx = plot.right() - em * 9;
    double ly = plot.top() + em * 0.3;
    for (const auto& entry : legend) {
        painter.fillRect(QRectF(lx, ly + em * 0.25, em * 1.2, em * 0.7), entry.colour);
        painter.setPen(ink);
        painter.drawText(QRectF(lx + em * 1.6, ly, em * 8, em * 1.2), Qt::AlignLeft | Qt::AlignVCenter, entry.text);
        ly += em * 1.4;
    }
    painter.restore();
}

TimingCircleView::TimingCircleView(const PlanDocument& document, QWidget* parent) : QWidget(parent), document_(document)
{
    setMinimumSize(240, 240);
    setAccessibleName(Tr("Timing diagram"));
}

void TimingCircleView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintTimingCircle(painter, rect(), document_.Figures(), palette());
}

AreaCurveView::AreaCurveView(const PlanDocument& document, QWidget* parent) : QWidget(parent), document_(document)
{
    setMinimumSize(320, 220);
    setMouseTracking(true);
    setAccessibleName(Tr("Open area against crank angle"));
}

void AreaCurveView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintAreaCurve(painter, rect(), CurveOf(document_.Plan()), document_.Figures(), palette());
}

void AreaCurveView::mouseMoveEvent(QMouseEvent* event)
{
    const QRectF plot = PlotArea(QRectF(rect()));
    const double deg = std::clamp((event->position().x() - plot.left()) / plot.width() * 360.0, 0.0, 360.0);
    const plan::AreaSample at = plan::AreaAt(document_.Plan(), deg);
    QToolTip::showText(event->globalPosition().toPoint(),
                       Tr("%1°: exhaust %2 mm², transfer %3 mm²")
                           .arg(deg, 0, 'f', 1)
                           .arg(at.exhaustMm2, 0, 'f', 1)
                           .arg(at.transferMm2, 0, 'f', 1),
                       this);
}

}  // namespace portcalc::planwin
