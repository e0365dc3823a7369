// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_map_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "drawing_painter.h"
#include "plan_messages.h"

namespace portcalc::planwin {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanWindow)
};

}  // namespace

PortMapView::PortMapView(PlanDocument& document, std::function<calc::DecimalSeparator()> separator, QWidget* parent)
    : QWidget(parent), document_(document), separator_(std::move(separator))
{
    setMinimumSize(320, 200);
    setAccessibleName(WordText(plan::ShownWord::PortMap));
    setToolTip(WordText(plan::ShownWord::PortMapHint));
}

void PortMapView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(WordText(plan::ShownWord::PortMap));
        setToolTip(WordText(plan::ShownWord::PortMapHint));
    }
    QWidget::changeEvent(event);
}

void PortMapView::SetSelected(std::optional<std::size_t> row)
{
    selected_ = row;
    update();
}

QRectF PortMapView::Target() const
{
    // The page, as large as fits, its proportions kept.
    const plan::MapPage page = plan::MapPageOf(plan::MapOf(document_.Plan(), document_.Figures()));
    const double scale = std::min(width() / page.widthMm, height() / page.heightMm);
    const QSizeF size(page.widthMm * scale, page.heightMm * scale);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

QPointF PortMapView::PagePoint(const QPointF& at) const
{
    const plan::MapPage page = plan::MapPageOf(plan::MapOf(document_.Plan(), document_.Figures()));
    const QRectF target = Target();
    const double mmPerPixel = page.widthMm / target.width();
    return (at - target.topLeft()) * mmPerPixel;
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
    const plan::PlanSession& session = document_.Session();
    const plan::Drawing map =
        session.Map(WindowReader(separator_(), session.Current().lengthUnit), drag_ ? std::optional(drag_->drag) : std::nullopt);
    PaintDrawing(painter, map, Target(), Qt::black, true);
    if (selected_ && *selected_ < document_.Plan().ports.size() && !drag_) {
        const plan::PortMap windows = plan::MapOf(document_.Plan(), document_.Figures());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2.5));
        painter.setBrush(Qt::NoBrush);
        for (const plan::MapWindow& w : windows.windows) {
            if (w.port == *selected_) {
                const QPointF topLeft = WidgetPoint(w.centreMm - w.halfWidthMm, w.topMm);
                const QPointF bottomRight =
                    WidgetPoint(w.centreMm + w.halfWidthMm, w.bottomMm.value_or(windows.wallDepthMm));
                painter.drawRect(QRectF(topLeft, bottomRight).adjusted(-3, -3, 3, 3));
            }
        }
    }
}

void PortMapView::Run(const std::function<void()>& handler) { dispatch ? dispatch(handler) : handler(); }

void PortMapView::mousePressEvent(QMouseEvent* event)
{
    Run([this, at = event->position()] {
        const QPointF page = PagePoint(at);
        const auto hit = document_.Session().MapHitAt(page.x(), page.y());
        if (!hit) {
            return;
        }
        if (onSelect) {
            onSelect(hit->port);
        }
        drag_ = Drag{{*hit, 0}, page.x()};
    });
}

void PortMapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!drag_) {
        return;
    }
    Run([this, at = event->position()] {
        drag_->drag.acrossMm = PagePoint(at).x() - drag_->startXMm;
        update();
    });
}

void PortMapView::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    if (!drag_) {
        return;
    }
    const plan::MapDrag done = drag_->drag;
    drag_.reset();
    Run([this, done] {
        if (auto problem = document_.DropOnMap(done); problem && onRefused) {
            onRefused(*problem);
        }
        update();
    });
}

}  // namespace portcalc::planwin
