// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <vector>

#include "diagram_paint.h"
#include "diagrams.h"
#include "drawing.h"
#include "drawing_painter.h"
#include "number_text.h"
#include "plan.h"
#include "plan_document.h"

// The plan's two diagrams in the window. The core lays each out as a list
// of shapes; this paints the list, so the screen, PNG, PDF and print show
// what the SVG holds.

namespace portcalc::planwin {

class DiagramView : public QWidget {
public:
    using QWidget::QWidget;

    // What to draw faintly under the plan (the window sets it).
    std::function<Ghosts()> ghosts;

protected:
    virtual void Retranslate() = 0;
    void changeEvent(QEvent* event) override;
};

class TimingCircleView : public DiagramView {
public:
    TimingCircleView(const PlanDocument& document, std::function<calc::DecimalSeparator()> separator,
                     QWidget* parent = nullptr);

    // Says in words what the circle shows, for screen readers: each port's
    // opening and closing, and the blowdown.
    void Describe();

protected:
    void paintEvent(QPaintEvent* event) override;
    void Retranslate() override;

private:
    plan::Drawing Layout() const;

    const PlanDocument& document_;
    std::function<calc::DecimalSeparator()> separator_;
};

class AreaCurveView : public DiagramView {
public:
    AreaCurveView(const PlanDocument& document, std::function<calc::DecimalSeparator()> separator,
                  QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void Retranslate() override;

private:
    const PlanDocument& document_;
    std::function<calc::DecimalSeparator()> separator_;
};

}  // namespace portcalc::planwin
