// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <optional>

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
};

// The real boxes and file dialogs.
Prompts QtPrompts();

}  // namespace portcalc::planwin
