// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "application.h"
#include "caption_text.h"

namespace portcalc::vcl {
namespace {

// Gives each control class its Qt widget, created in the constructor and kept as a typed pointer.
// Label captions and edit texts pass through unchanged, while captions of buttons, group boxes and
// radio buttons go through the access-key conversion. Clicks leave Qt through DispatchEvent, which
// keeps a handler's exception out of Qt's event loop.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The platform's single-line edit control holds this many characters unless
// told otherwise; what is typed or pasted beyond it is cut. It also keeps a
// pasted text of millions of characters from taking the window's memory.
constexpr int kEditMaxLength = 32767;

}  // namespace

// The base is initialised before label_, so Widget() already returns the new QLabel and the cast
// matches its type. The other controls do the same.
TLabel::TLabel(std::string name, QWidget* parent)
    : TControl(std::move(name), new QLabel(parent)), label_(static_cast<QLabel*>(Widget()))
{
    // Keeps Qt from reading a caption that contains tags as rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setWordWrap(false);
    label_->setAutoFillBackground(false);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    label_->setText(FromUtf8(caption));
    FitToText();
}

// Measures in the label's current font, so a font set later takes effect on the size only with the
// next SetCaption. The height is one line, even for an empty caption, whose width is 0.
void TLabel::FitToText()
{
    const QFontMetrics metrics(label_->font());
    const int width = caption_.empty() ? 0 : metrics.horizontalAdvance(label_->text());
    label_->resize(width, metrics.height());
}

TEdit::TEdit(std::string name, QWidget* parent)
    : TControl(std::move(name), new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Widget()))
{
    edit_->setMaxLength(kEditMaxLength);
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }
void TEdit::SetText(const std::string& text) { edit_->setText(FromUtf8(text)); }

TButton::TButton(std::string name, QWidget* parent)
    : TControl(std::move(name), new QPushButton(parent)), button_(static_cast<QPushButton*>(Widget()))
{
    button_->setAutoDefault(false);
    button_->setDefault(false);
    // OnClick is looked up at each click, so a handler may be assigned or replaced after
    // construction.
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { DispatchEvent(OnClick, this); });
}

std::string TButton::Caption() const { return CaptionAsSet(button_->text()); }
void TButton::SetCaption(const std::string& caption) { button_->setText(CaptionWithoutAccessKeys(caption)); }

TGroupBox::TGroupBox(std::string name, QWidget* parent)
    : TControl(std::move(name), new QGroupBox(parent)), box_(static_cast<QGroupBox*>(Widget()))
{
}

std::string TGroupBox::Caption() const { return CaptionAsSet(box_->title()); }
void TGroupBox::SetCaption(const std::string& caption) { box_->setTitle(CaptionWithoutAccessKeys(caption)); }

TRadioButton::TRadioButton(std::string name, QWidget* parent)
    : TControl(std::move(name), new QRadioButton(parent)), radio_(static_cast<QRadioButton*>(Widget()))
{
    // A new radio button is unchecked, and toggled fires only on a change, so the starting policy
    // is set by hand.
    radio_->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(radio_, &QRadioButton::toggled, radio_, [this](bool on) {
        radio_->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

std::string TRadioButton::Caption() const { return CaptionAsSet(radio_->text()); }
void TRadioButton::SetCaption(const std::string& caption) { radio_->setText(CaptionWithoutAccessKeys(caption)); }
bool TRadioButton::Checked() const { return radio_->isChecked(); }
// Checking one button unchecks its siblings. Passing false to the checked one of several has no
// effect, as Qt keeps an exclusive group's choice.
void TRadioButton::SetChecked(bool checked) { radio_->setChecked(checked); }

TImage::TImage(std::string name, QWidget* parent)
    : TControl(std::move(name), new QLabel(parent)), label_(static_cast<QLabel*>(Widget()))
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setScaledContents(false);
}

void TImage::SetPicture(const QImage& picture, const QImage& doubleSize)
{
    picture_ = picture;
    // Any ratio above 1.0 selects the larger image, 1.25 as well. The ratio is read only when the
    // picture is set.
    if (!doubleSize.isNull() && label_->devicePixelRatioF() > 1.0) {
        QPixmap sharp = QPixmap::fromImage(doubleSize);
        // At ratio 2.0 an image of 200 by 100 pixels takes up 100 by 50 in the layout.
        sharp.setDevicePixelRatio(2.0);
        label_->setPixmap(sharp);
    } else {
        label_->setPixmap(QPixmap::fromImage(picture));
    }
}

}  // namespace portcalc::vcl
