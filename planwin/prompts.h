// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "degree_wheel.h"
#include "printer_scale.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace portcalc::planwin {

enum class UnsavedAnswer { Save, Discard, Cancel };

// The plan window's questions and error boxes go through these, so tests
// record them instead of waiting for a click. Texts are plain text.
struct Prompts {
    std::function<UnsavedAnswer(QWidget* parent, const QString& question)> askUnsaved;
    // A yes-or-no question whose safe answer, and the default, is no.
    std::function<bool(QWidget* parent, const QString& question)> askReplace;
    std::function<void(QWidget* parent, const QString& text)> showError;
    // A text to read (the guide, About), with its title.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showText;
    std::function<QString(QWidget* parent, bool forSaving)> chooseFile;  // empty: cancelled
    // `suggested`: the file name offered.
    std::function<QString(QWidget* parent, const QString& title, const QString& filter, const QString& suggested)>
        chooseExport;
    // A longer text to edit (the plan's notes): the text, or none when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& title, const QString& text)> editText;
    // The degree wheel's diameter and ignition, starting from `last`: the
    // options, held to their bounds, or none when cancelled.
    std::function<std::optional<plan::WheelOptions>(QWidget* parent, const plan::WheelOptions& last)> chooseWheel;
    // The printer's factors across and down, starting from `last`: held to
    // their bounds, or none when cancelled.
    std::function<std::optional<plan::PrinterScale>(QWidget* parent, const plan::PrinterScale& last,
                                                    calc::DecimalSeparator separator)>
        choosePrinterScale;
};

// The real boxes and file dialogs.
Prompts QtPrompts();

// A long text to read (the guide): it scrolls inside a dialog that fits the
// screen, however long the text. Enter or Escape closes it.
class TextDialog : public QDialog {
public:
    TextDialog(QWidget* parent, const QString& title, const QString& text);
};

// The plan's notes: lines wrap at the dialog's width; Tab leaves the text
// for the buttons and Ctrl+Enter is OK, so the keyboard alone can finish.
class NotesDialog : public QDialog {
public:
    NotesDialog(QWidget* parent, const QString& title, const QString& text);
    QString Text() const;
    QPlainTextEdit* Editor() const { return editor_; }

private:
    QPlainTextEdit* editor_;
};

// The degree wheel's options, typed: its diameter in mm, and the ignition in
// degrees before TDC or nothing. OK keeps the dialog open with the reason
// while a value is out of its bounds.
class WheelDialog : public QDialog {
public:
    WheelDialog(QWidget* parent, const plan::WheelOptions& last);
    const plan::WheelOptions& Options() const { return options_; }
    void accept() override;

private:
    plan::WheelOptions options_;
    QLineEdit* diameter_;
    QLineEdit* ignition_;
    QLabel* problem_;
};

// The printer's factors, typed in the regional way.
class PrinterScaleDialog : public QDialog {
public:
    PrinterScaleDialog(QWidget* parent, const plan::PrinterScale& last, calc::DecimalSeparator separator);
    const plan::PrinterScale& Scale() const { return scale_; }
    void accept() override;

private:
    plan::PrinterScale scale_;
    calc::DecimalSeparator separator_;
    QLineEdit* across_;
    QLineEdit* down_;
    QLabel* problem_;
};

// A dialog's size: what it would like, within the room its screen has.
void FitDialogToScreen(QDialog& dialog, QSize wanted);

}  // namespace portcalc::planwin
