// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <string>

#include "component.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace portcalc::vcl {

// A caption that sizes itself to its text, keeping its left and top edge.
class TLabel : public TControl {
public:
    TLabel(std::string name, QWidget* parent);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    void FitToText();
    QLabel* label_;
    std::string caption_;
};

class TEdit : public TControl {
public:
    TEdit(std::string name, QWidget* parent);
    std::string Text() const;
    void SetText(const std::string& text);

private:
    QLineEdit* edit_;
};

class TButton : public TControl {
public:
    TButton(std::string name, QWidget* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TNotifyEvent OnClick;

private:
    QPushButton* button_;
};

class TGroupBox : public TControl {
public:
    TGroupBox(std::string name, QWidget* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

private:
    QGroupBox* box_;
};

// Radio buttons with the same parent exclude each other; the checked one is
// the group's tab stop.
class TRadioButton : public TControl {
public:
    TRadioButton(std::string name, QWidget* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);

private:
    QRadioButton* radio_;
};

// Draws its picture at its own size at the top-left corner; the rest of the
// box shows the parent's background.
class TImage : public TControl {
public:
    TImage(std::string name, QWidget* parent);
    // Shows `picture`; on a screen of double density (or more) `doubleSize`,
    // when given, drawn at half its size, so the picture stays sharp.
    void SetPicture(const QImage& picture, const QImage& doubleSize = {});
    const QImage& Picture() const { return picture_; }

private:
    QLabel* label_;
    QImage picture_;
};

}  // namespace portcalc::vcl
