// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <optional>

#include "drawing.h"

// The squish velocity against crank angle, where the head has a squish
// band: the core's drawing, painted in the palette's colours.

namespace portcalc::planwin {

class SquishView : public QWidget {
    Q_OBJECT

public:
    explicit SquishView(QWidget* parent);
    // None: nothing to draw, and the view is hidden.
    void Show(std::optional<plan::Drawing> drawing);
    const std::optional<plan::Drawing>& Shown() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<plan::Drawing> drawing_;
};

}  // namespace portcalc::planwin
