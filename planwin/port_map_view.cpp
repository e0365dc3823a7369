// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_map_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "plan_messages.h"

namespace portcalc::planwin {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanWindow)
};

std::string Say(const char* english) { return QCoreApplication::translate("PlanColumns", english).toStdString(); }

}  // namespace

QByteArray MapSvgText(const plan::Plan& plan, const plan::PlanFigures& figures, calc::DecimalSeparator separator)
{
    return QByteArray::fromStdString(plan::MapSvg(plan, figures, {separator, &Say}));
}

PortMapView::PortMapView(PlanDocument& document, std::function<calc::DecimalSeparator()> separator, QWidget* parent)
    : QWidget(parent), document_(document), separator_(std::move(separator))
{
    setMinimumSize(320, 200);
    setAccessibleName(Texts::tr("Port map"));
    setToolTip(Texts::tr("Click a port to select its row; drag it to move it around the bore"));
}

void PortMapView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(Texts::tr("Port map"));
        setToolTip(Texts::tr("Click a port to select its row; drag it to move it around the bore"));
    }
    QWidget::changeEvent(event);
}

void PortMapView::SetSelected(std::optional<std::size_t> row)
{
    selected_ = row;
    update();
}

const plan::Plan& PortMapView::Shown() const { return drag_ ? drag_->plan : document_.Plan(); }

QRectF PortMapView::Target() const
{
    // The page, as large as fits, its proportions kept.
    const plan::PortMap map = plan::MapOf(document_.Plan(), document_.Figures());
    const plan::MapPage page = plan::MapPageOf(map);
    const double scale = std::min(width() / page.widthMm, height() / page.heightMm);
    const QSizeF size(page.widthMm * scale, page.heightMm * scale);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

QPointF PortMapView::WallPoint(const QPointF& at) const
{
    const plan::PortMap map = plan::MapOf(document_.Plan(), document_.Figures());
    const plan::MapPage page = plan::MapPageOf(map);
    const QRectF target = Target();
    const double mmPerPixel = page.widthMm / target.width();
    const double x = (at.x() - target.left()) * mmPerPixel;
    const double y = (at.y() - target.top()) * mmPerPixel;
    return {x - page.wallLeftMm - map.circumferenceMm / 2, y - page.wallTopMm};
}

QPointF PortMapView::WidgetPoint(double acrossMm, double downMm) const
{
    const plan::PortMap map = plan::MapOf(document_.Plan(), document_.Figures());
    const plan::MapPage page = plan::MapPageOf(map);
    const QRectF target = Target();
    const double pixelsPerMm = target.width() / page.widthMm;
    return {target.left() + (acrossMm + page.wallLeftMm + map.circumferenceMm / 2) * pixelsPerMm,
            target.top() + (downMm + page.wallTopMm) * pixelsPerMm};
}

void PortMapView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const plan::Plan& shown = Shown();
    // Only places change while dragging: the figures stay the document's.
    const plan::PlanFigures& figures = document_.Figures();
    QSvgRenderer renderer(MapSvgText(shown, figures, separator_()));
    renderer.render(&painter, Target());
    if (selected_ && *selected_ < shown.ports.size()) {
        const plan::PortMap map = plan::MapOf(shown, figures);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2.5));
        painter.setBrush(Qt::NoBrush);
        for (const plan::MapWindow& w : map.windows) {
            if (w.port == *selected_) {
                const QPointF topLeft = WidgetPoint(w.centreMm - w.halfWidthMm, w.topMm);
                const QPointF bottomRight =
                    WidgetPoint(w.centreMm + w.halfWidthMm, w.bottomMm.value_or(map.wallDepthMm));
                painter.drawRect(QRectF(topLeft, bottomRight).adjusted(-3, -3, 3, 3));
            }
        }
    }
}

void PortMapView::Run(const std::function<void()>& handler) { dispatch ? dispatch(handler) : handler(); }

void PortMapView::mousePressEvent(QMouseEvent* event)
{
    Run([this, at = event->position()] {
        const plan::PortMap map = plan::MapOf(document_.Plan(), document_.Figures());
        const QPointF wall = WallPoint(at);
        const auto hit = plan::PortAt(map, wall.x(), wall.y());
        if (!hit) {
            return;
        }
        if (onSelect) {
            onSelect(hit->port);
        }
        for (const plan::MapWindow& w : map.windows) {
            if (w.port == hit->port && w.mirrored == hit->mirrored) {
                drag_ = Drag{w, wall.x(), document_.Plan(), false};
            }
        }
    });
}

void PortMapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!drag_) {
        return;
    }
    Run([this, at = event->position()] {
        const plan::PortMap map = plan::MapOf(document_.Plan(), document_.Figures());
        const double across = WallPoint(at).x() - drag_->startAcrossMm;
        drag_->plan.ports[drag_->window.port].placeDeg = plan::DraggedPlace(map, drag_->window, across);
        drag_->moved = true;
        update();
    });
}

void PortMapView::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    if (!drag_) {
        return;
    }
    Drag done = std::move(*drag_);
    drag_.reset();
    Run([this, &done] {
        if (done.moved) {
            const plan::Phrase step = WindowStep(QT_TRANSLATE_NOOP("PlanWindow", "Move %1 around the bore"),
                                                 {plan::Phrase::Text(done.plan.ports[done.window.port].name)});
            if (auto problem = document_.Change(std::move(done.plan), step, done.window.port)) {
                if (onRefused) {
                    onRefused(*problem);
                }
            }
        }
        update();
    });
}

}  // namespace portcalc::planwin
