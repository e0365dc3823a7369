// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include <QEvent>
#include <QMainWindow>
#include <QScrollArea>

#include "fonts.h"

namespace portcalc::vcl {

// The client area grows to cover every control, so the scroll area shows
// scroll bars exactly when the window is smaller than that.
class ScrollRangeTracker : public QObject {
public:
    explicit ScrollRangeTracker(QWidget* client) : client_(client) {}

    void Watch()
    {
        for (QWidget* child : client_->findChildren<QWidget*>()) {
            child->installEventFilter(this);
        }
        Update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show ||
            event->type() == QEvent::Hide) {
            Update();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Update()
    {
        QRect covered;
        for (QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden()) {
                covered |= child->geometry();
            }
        }
        client_->setFixedSize(std::max(covered.right() + 1, 0), std::max(covered.bottom() + 1, 0));
    }

    QWidget* client_;
};

namespace {

// Frame and title bar of the outer size the layout was designed for; the
// window manager draws its own around the inner part.
constexpr int kDesignedFrameWidth = 8;
constexpr int kDesignedFrameAndTitleHeight = 27;

}  // namespace

TForm::TForm(std::string name)
    : TComponent(std::move(name)),
      window_(std::make_unique<QMainWindow>()),
      scrollArea_(new QScrollArea(window_.get())),
      client_(new QWidget())
{
    window_->setObjectName(QString::fromStdString(Name()));
    client_->setObjectName(QStringLiteral("ClientArea"));
    scrollArea_->setObjectName(QStringLiteral("AutoScroll"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setWidget(client_);
    window_->setCentralWidget(scrollArea_);
    tracker_ = std::make_unique<ScrollRangeTracker>(client_);
}

TForm::~TForm()
{
    // Controls only steer their widgets; drop them before the widgets go.
    components_.clear();
    tracker_.reset();
}

std::string TForm::Caption() const { return window_->windowTitle().toStdString(); }
void TForm::SetCaption(const std::string& caption) { window_->setWindowTitle(QString::fromStdString(caption)); }

void TForm::SetColor(TColor color)
{
    for (QWidget* area : {static_cast<QWidget*>(client_), scrollArea_->viewport()}) {
        QPalette palette = area->palette();
        palette.setColor(QPalette::Window, ToQColor(color));
        area->setPalette(palette);
        area->setAutoFillBackground(true);
    }
}

void TForm::SetFont(const TFont& font)
{
    client_->setFont(ToQFont(font));
    QPalette palette = client_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.color));
    client_->setPalette(palette);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    window_->move(left, top);
    window_->resize(width - kDesignedFrameWidth, height - kDesignedFrameAndTitleHeight);
}

TComponent* TForm::FindComponent(const std::string& name) const
{
    for (const auto& component : components_) {
        if (component->Name() == name) {
            return component.get();
        }
    }
    return nullptr;
}

void TForm::TrackScrollRange() { tracker_->Watch(); }

void TForm::Show() { window_->show(); }
void TForm::Close() { window_->close(); }

}  // namespace portcalc::vcl
