// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>

#include "diagram_paint.h"
#include "number_text.h"
#include "plan_document.h"
#include "port_map.h"

namespace portcalc::planwin {

// The port map on screen: the cylinder wall unrolled. Clicking a port selects
// its row; dragging it moves it around the bore, as one step on release.
// With the keyboard, the Place column of the table does the same.
class PortMapView : public QWidget {
public:
    PortMapView(PlanDocument& document, std::function<calc::DecimalSeparator()> separator, QWidget* parent = nullptr);

    // The row the table has selected, outlined on the map.
    void SetSelected(std::optional<std::size_t> row);

    std::function<void(std::size_t row)> onSelect;
    std::function<void(const QString& message)> onRefused;
    std::function<void(const std::function<void()>& handler)> dispatch;

    // Where a point on the wall (mm across from the exhaust side's middle,
    // mm down from the top face) is in the widget.
    QPointF WidgetPoint(double acrossMm, double downMm) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRectF Target() const;
    // A point of the widget on the map's page, in mm from its top left.
    QPointF PagePoint(const QPointF& widgetPoint) const;
    void Run(const std::function<void()>& handler);

    PlanDocument& document_;
    std::function<calc::DecimalSeparator()> separator_;
    std::optional<std::size_t> selected_;
    struct Drag {
        plan::MapDrag drag;
        double startXMm;
    };
    std::optional<Drag> drag_;
};

}  // namespace portcalc::planwin
