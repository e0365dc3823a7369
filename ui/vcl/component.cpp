// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "component.h"

#include <QPalette>
#include <QWidget>

#include "fonts.h"

namespace portcalc::vcl {

// Steers a Qt widget on behalf of the control classes. Position and size are read from the widget
// itself, while colours are set through its palette. The widget must not be null, as it is named
// at once.
TControl::TControl(std::string name, QWidget* widget) : TComponent(std::move(name)), widget_(widget)
{
    // The parameter has been moved from, so the stored name is used.
    widget_->setObjectName(QString::fromStdString(Name()));
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetLeft(int left) { widget_->move(left, widget_->y()); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    widget_->setGeometry(left, top, width, height);
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    widget_->setVisible(visible);
}

void TControl::SetFont(const TFont& font)
{
    widget_->setFont(ToQFont(font));
    // Starts from the current palette, so a background set earlier by SetColor survives. Widgets
    // draw text in different roles, hence all three.
    QPalette palette = widget_->palette();
    const QColor color = ToQColor(font.color);
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget_->setPalette(palette);
}

void TControl::SetColor(TColor background)
{
    QPalette palette = widget_->palette();
    // Entry fields paint their background with Base, most other widgets with Window.
    palette.setColor(QPalette::Base, ToQColor(background));
    palette.setColor(QPalette::Window, ToQColor(background));
    widget_->setPalette(palette);
}

}  // namespace portcalc::vcl
