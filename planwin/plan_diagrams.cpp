#include "plan_diagrams.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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

void PaintParts(QPainter& painter, const DiagramParts& parts)
{
    for (const DiagramPart& part : parts) {
        painter.save();
        part.paint(painter);
        painter.restore();
    }
}

namespace {

QFont FontOfPixels(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

void DrawCentredText(QPainter& painter, const QPointF& at, const QString& text)
{
    const QRectF box = painter.fontMetrics().boundingRect(text);
    painter.drawText(QRectF(at.x() - box.width() / 2 - 2, at.y() - box.height() / 2, box.width() + 4, box.height()),
                     Qt::AlignCenter, text);
}

QString Degrees(double value) { return QString::number(value, 'f', 1) + QStringLiteral("°"); }

// Where the blowdown starts: the earliest exhaust opening.
std::optional<double> ExhaustOpens(const plan::PlanFigures& figures)
{
    std::optional<double> opens;
    for (const plan::PortFigures& p : figures.ports) {
        if (p.kind == plan::PortKind::Exhaust && (!opens || p.opensDeg < *opens)) {
            opens = p.opensDeg;
        }
    }
    return opens;
}

}  // namespace

DiagramParts TimingCircleParts(const QRectF& area, const plan::PlanFigures& figures, const QPalette& palette)
{
    const QColor ink = palette.color(QPalette::WindowText);
    const double size = std::min(area.width(), area.height());
    const double radius = size * 0.36;
    const QPointF centre = area.center();
    const QFont font = FontOfPixels(std::max(9, static_cast<int>(size / 40)));
    const double width = std::max(3.0, size / 70);

    DiagramParts parts;
    parts.push_back({QStringLiteral("crank-circle"), Tr("Crank circle, TDC at the top, turning clockwise"),
                     [=](QPainter& painter) {
                         painter.setRenderHint(QPainter::Antialiasing);
                         painter.setPen(QPen(ink, 1));
                         painter.setBrush(Qt::NoBrush);
                         painter.setFont(font);
                         painter.drawEllipse(centre, radius, radius);
                         for (int deg = 0; deg < 360; deg += 30) {
                             painter.drawLine(OnCircle(centre, radius * 0.96, deg), OnCircle(centre, radius * 1.04, deg));
                             const QString label = deg == 0     ? Tr("TDC")
                                                   : deg == 180 ? Tr("BDC")
                                                                : QString::number(deg) + QStringLiteral("°");
                             DrawCentredText(painter, OnCircle(centre, radius * 1.16, deg), label);
                         }
                     }});

    // Exhaust arcs outside, transfer arcs inside, each port a ring of its own.
    int exhaustRing = 0;
    int transferRing = 0;
    for (std::size_t i = 0; i < figures.ports.size(); ++i) {
        const plan::PortFigures& port = figures.ports[i];
        const bool exhaust = port.kind == plan::PortKind::Exhaust;
        const double r = exhaust ? radius * 0.9 - width * 1.6 * exhaustRing++ : radius * 0.62 - width * 1.6 * transferRing++;
        const QString title = (exhaust ? Tr("Exhaust port %1: opens %2, closes %3")
                                       : Tr("Transfer port %1: opens %2, closes %3"))
                                  .arg(QString::fromStdString(port.name), Degrees(port.opensDeg), Degrees(port.closesDeg));
        parts.push_back({QStringLiteral("port-%1").arg(i + 1), title, [=](QPainter& painter) {
                             painter.setRenderHint(QPainter::Antialiasing);
                             painter.setPen(QPen(exhaust ? ExhaustColour() : TransferColour(), width, Qt::SolidLine,
                                                 Qt::FlatCap));
                             Arc(painter, centre, r, port.opensDeg, port.closesDeg);
                             painter.setPen(QPen(ink, 1));
                             for (const double deg : {port.opensDeg, port.closesDeg}) {
                                 painter.drawLine(OnCircle(centre, r - width, deg), OnCircle(centre, r + width, deg));
                             }
                         }});
    }
    const std::optional<double> opens = ExhaustOpens(figures);
    if (figures.blowdown && figures.blowdown->deg > 0 && opens) {
        const double from = *opens;
        const double span = figures.blowdown->deg;
        parts.push_back({QStringLiteral("blowdown-arc"),
                         Tr("Blowdown: from %1 to %2, %3").arg(Degrees(from), Degrees(from + span), Degrees(span)),
                         [=](QPainter& painter) {
                             painter.setRenderHint(QPainter::Antialiasing);
                             painter.setPen(QPen(BlowdownColour(), width * 2.2, Qt::SolidLine, Qt::FlatCap));
                             Arc(painter, centre, radius, from, from + span);
                             painter.setPen(QPen(ink, 1));
                             painter.setFont(font);
                             DrawCentredText(painter, OnCircle(centre, radius * 0.35, from + span / 2),
                                             Tr("blowdown %1°").arg(span, 0, 'f', 1));
                         }});
    }
    return parts;
}

void PaintTimingCircle(QPainter& painter, const QRectF& area, const plan::PlanFigures& figures, const QPalette& palette)
{
    PaintParts(painter, TimingCircleParts(area, figures, palette));
}

DiagramParts AreaCurveParts(const QRectF& area, const std::vector<plan::AreaSample>& curve,
                            const plan::PlanFigures& figures, const QPalette& palette)
{
    const QColor ink = palette.color(QPalette::WindowText);
    const int em = AreaFontPixels(area);
    const QFont font = FontOfPixels(em);
    const QRectF plot = PlotArea(area);
    double top = 1;
    for (const plan::AreaSample& s : curve) {
        top = std::max({top, s.exhaustMm2, s.transferMm2});
    }
    // A round number of mm² for the top of the axis.
    const double magnitude = std::pow(10.0, std::floor(std::log10(top)));
    const double step = top / magnitude > 5 ? 2 * magnitude : top / magnitude > 2 ? magnitude : magnitude / 2;
    top = std::ceil(top / step) * step;
    auto x = [plot](double deg) { return plot.left() + plot.width() * deg / 360.0; };
    auto y = [plot, top](double mm2) { return plot.bottom() - plot.height() * mm2 / top; };

    DiagramParts parts;
    parts.push_back({QStringLiteral("axes"), Tr("Axes: crank angle 0° to 360°, open area 0 to %1 mm²").arg(top),
                     [=](QPainter& painter) {
                         painter.setPen(QPen(ink, 1));
                         painter.setFont(font);
                         painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
                         painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
                         for (int deg = 0; deg <= 360; deg += 30) {
                             painter.drawLine(QPointF(x(deg), plot.bottom()), QPointF(x(deg), plot.bottom() + em * 0.3));
                             painter.drawText(QRectF(x(deg) - em * 2, plot.bottom() + em * 0.4, em * 4, em * 1.3),
                                              Qt::AlignCenter, QString::number(deg));
                         }
                         for (double v = 0; v <= top + step / 2; v += step) {
                             painter.drawLine(QPointF(plot.left() - em * 0.3, y(v)), QPointF(plot.left(), y(v)));
                             painter.drawText(QRectF(plot.left() - em * 5, y(v) - em * 0.65, em * 4.4, em * 1.3),
                                              Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'g', 6));
                         }
                         painter.drawText(QRectF(plot.left(), plot.bottom() + em * 1.8, plot.width(), em * 1.4),
                                          Qt::AlignCenter, Tr("crank angle after TDC, °"));
                         painter.drawText(QRectF(area.left() + em * 0.3, area.top() + em * 0.3, em * 20, em * 1.4),
                                          Qt::AlignLeft, Tr("open area, mm²"));
                     }});

    // The blowdown: the exhaust area before the transfers open.
    const std::optional<double> opens = ExhaustOpens(figures);
    if (figures.blowdown && figures.blowdown->deg > 0 && opens) {
        const double from = *opens;
        const double to = from + figures.blowdown->deg;
        QPainterPath shade(QPointF(x(from), y(0)));
        for (const plan::AreaSample& s : curve) {
            if (s.crankDeg >= from && s.crankDeg <= to) {
                shade.lineTo(x(s.crankDeg), y(s.exhaustMm2));
            }
        }
        shade.lineTo(x(to), y(0));
        shade.closeSubpath();
        parts.push_back({QStringLiteral("blowdown-area"),
                         Tr("Blowdown: the exhaust area from %1 to %2, %3")
                             .arg(Degrees(from), Degrees(to), Degrees(figures.blowdown->deg)),
                         [=](QPainter& painter) {
                             painter.setRenderHint(QPainter::Antialiasing);
                             QColor fill = BlowdownColour();
                             fill.setAlpha(110);
                             painter.fillPath(shade, fill);
                         }});
    }
    auto curveOf = [&](auto value, const QColor& colour, const QString& id, const QString& title) {
        QPainterPath path;
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const QPointF p(x(curve[i].crankDeg), y(value(curve[i])));
            i == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        parts.push_back({id, title, [=](QPainter& painter) {
                             painter.setRenderHint(QPainter::Antialiasing);
                             painter.setPen(QPen(colour, 2));
                             painter.drawPath(path);
                         }});
    };
    curveOf([](const plan::AreaSample& s) { return s.exhaustMm2; }, ExhaustColour(), QStringLiteral("exhaust-area"),
            Tr("Summed exhaust area against crank angle"));
    curveOf([](const plan::AreaSample& s) { return s.transferMm2; }, TransferColour(), QStringLiteral("transfer-area"),
            Tr("Summed transfer area against crank angle"));

    parts.push_back({QStringLiteral("legend"), Tr("Legend"), [=](QPainter& painter) {
                         const struct {
                             QColor colour;
                             QString text;
                         } legend[] = {{ExhaustColour(), Tr("exhaust")},
                                       {TransferColour(), Tr("transfer")},
                                       {BlowdownColour(), Tr("blowdown")}};
                         painter.setFont(font);
                         const double lx = plot.right() - em * 9;
                         double ly = plot.top() + em * 0.3;
                         for (const auto& entry : legend) {
                             painter.fillRect(QRectF(lx, ly + em * 0.25, em * 1.2, em * 0.7), entry.colour);
                             painter.setPen(ink);
                             painter.drawText(QRectF(lx + em * 1.6, ly, em * 8, em * 1.2), Qt::AlignLeft | Qt::AlignVCenter,
                                              entry.text);
                             ly += em * 1.4;
                         }
                     }});
    return parts;
}

void PaintAreaCurve(QPainter& painter, const QRectF& area, const std::vector<plan::AreaSample>& curve,
                    const plan::PlanFigures& figures, const QPalette& palette)
{
    PaintParts(painter, AreaCurveParts(area, curve, figures, palette));
}

namespace {

// A paint event is no place for a box: a diagram that cannot be drawn says
// so where it would have been, and the next change draws it again.
void PaintOrSayWhy(QPainter& painter, const QRect& area, const QPalette& palette, const std::function<void()>& paint)
{
    try {
        paint();
    } catch (const std::exception&) {
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, Tr("The diagram cannot be drawn."));
    }
}

}  // namespace

TimingCircleView::TimingCircleView(const PlanDocument& document, QWidget* parent) : QWidget(parent), document_(document)
{
    setMinimumSize(240, 240);
    setAccessibleName(Tr("Timing diagram"));
}

void TimingCircleView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintOrSayWhy(painter, rect(), palette(), [&] { PaintTimingCircle(painter, rect(), document_.Figures(), palette()); });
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
    PaintOrSayWhy(painter, rect(), palette(),
                  [&] { PaintAreaCurve(painter, rect(), CurveOf(document_.Plan()), document_.Figures(), palette()); });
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
