// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

class QWidget;

namespace portcalc::vcl {

class TObject {
public:
    TObject() = default;
    virtual ~TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

enum class TColor { clDefault, clBlack, clWhite, clWindow, clWindowText };

struct TFont {
    std::string name = "MS Sans Serif";
    int pixelHeight = 11;
    bool bold = false;
    bool underline = false;
    TColor color = TColor::clWindowText;
};

// Something with a name that a form owns.
class TComponent : public TObject {
public:
    explicit TComponent(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// A visual component standing on a Qt widget. The widget belongs to Qt's
// parent tree; the control only steers it.
class TControl : public TComponent {
public:
    TControl(std::string name, QWidget* widget);

    QWidget* Widget() const { return widget_; }

    int Left() const;
    void SetLeft(int left);
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    void SetFont(const TFont& font);
    void SetColor(TColor background);

private:
    QWidget* widget_;
    bool visible_ = true;  // the designed state, independent of whether the form is shown
};

}  // namespace portcalc::vcl
