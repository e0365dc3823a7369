// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <vector>

#include "number_text.h"
#include "plan.h"
#include "plan_document.h"

// The two diagrams of a plan. Each is drawn by one function that takes a
// painter and a rectangle, so the screen, PNG, SVG and PDF are the same code.

namespace portcalc::planwin {

// Colours that read on light and dark palettes and in print.
QColor ExhaustColour();
QColor TransferColour();
QColor BlowdownColour();

// A named part of a diagram: an SVG export gives each its own group, with
// the id and a title that says what it shows in words and figures.
struct DiagramPart {
    QString id;  // an XML name, never made from what a user typed
    QString title;
    std::function<void(QPainter&)> paint;
};
using DiagramParts = std::vector<DiagramPart>;

// Paints the parts in order; each starts from the painter's state as given.
void PaintParts(QPainter& painter, const DiagramParts& parts);

// Figures in labels and titles are written with `separator`.
DiagramParts TimingCircleParts(const QRectF& area, const plan::PlanFigures& figures, const QPalette& palette,
                               calc::DecimalSeparator separator);
DiagramParts AreaCurveParts(const QRectF& area, const std::vector<plan::AreaSample>& curve,
                            const plan::PlanFigures& figures, const QPalette& palette, calc::DecimalSeparator separator);

// The crank circle: TDC at the top, turning clockwise; exhaust and transfer
// arcs from opening to closing, the blowdown arc, degrees labelled.
void PaintTimingCircle(QPainter& painter, const QRectF& area, const plan::PlanFigures& figures, const QPalette& palette,
                       calc::DecimalSeparator separator);

// Open area against crank angle: the summed exhaust and transfer areas, the
// blowdown part shaded, axes with units and ticks, a legend.
void PaintAreaCurve(QPainter& painter, const QRectF& area, const std::vector<plan::AreaSample>& curve,
                    const plan::PlanFigures& figures, const QPalette& palette, calc::DecimalSeparator separator);

class TimingCircleView : public QWidget {
public:
    TimingCircleView(const PlanDocument& document, std::function<calc::DecimalSeparator()> separator,
                     QWidget* parent = nullptr);

    // Says in words what the circle shows, for screen readers: each port's
    // opening and closing, and the blowdown.
    void Describe();
    // Names it again in the language in force.
    void Retranslate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const PlanDocument& document_;
    std::function<calc::DecimalSeparator()> separator_;
};

class AreaCurveView : public QWidget {
public:
    AreaCurveView(const PlanDocument& document, std::function<calc::DecimalSeparator()> separator,
                  QWidget* parent = nullptr);

    // Names it again in the language in force.
    void Retranslate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const PlanDocument& document_;
    std::function<calc::DecimalSeparator()> separator_;
};

// The curve the area diagram draws: one sample per degree.
std::vector<plan::AreaSample> CurveOf(const plan::Plan& plan);

}  // namespace portcalc::planwin
