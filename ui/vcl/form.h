// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "component.h"

class QMainWindow;
class QScrollArea;

namespace portcalc::vcl {

class ScrollRangeTracker;

// A top-level window: title, menu bar, and a client area that scrolls when
// the window is smaller than the area its controls cover.
class TForm : public TComponent {
public:
    explicit TForm(std::string name);
    ~TForm() override;

    QMainWindow* Window() const { return window_.get(); }
    QWidget* Client() const { return client_; }

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetColor(TColor color);
    void SetFont(const TFont& font);
    // Outer bounds, with frame, title bar and menu bar.
    void SetBounds(int left, int top, int width, int height);

    // The form owns its components; they are destroyed with it.
    template <typename T, typename... Args>
    T* Create(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        components_.push_back(std::move(component));
        return raw;
    }
    TComponent* FindComponent(const std::string& name) const;
    const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }

    // Follows every control's position and size from now on.
    void TrackScrollRange();

    void Show();
    void Close();

private:
    std::unique_ptr<QMainWindow> window_;
    QScrollArea* scrollArea_;
    QWidget* client_;
    std::unique_ptr<ScrollRangeTracker> tracker_;
    std::vector<std::unique_ptr<TComponent>> components_;
};

}  // namespace portcalc::vcl
