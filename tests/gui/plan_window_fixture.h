// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plan_window.h"

namespace portcalc::test {

using planwin::PortTableModel;

// A plan window whose boxes and file dialogs are recorded, not shown.
class PlanWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("portcalc-planwin-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        // Settings of our own, not the user's.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString((folder / "settings").string()));
        prompts.askUnsaved = [this](QWidget*, const QString& question) {
            questions.push_back(question.toStdString());
            return answer;
        };
        prompts.askReplace = [this](QWidget*, const QString& question) {
            questions.push_back(question.toStdString());
            return replaceAnswer;
        };
        prompts.showError = [this](QWidget*, const QString& text) { errors.push_back(text.toStdString()); };
        prompts.showText = [this](QWidget*, const QString& title, const QString& text) {
            texts.push_back(title.toStdString() + "\n" + text.toStdString());
        };
        prompts.chooseFile = [this](QWidget*, bool) {
            if (failure) {
                failure();
            }
            return QString::fromStdString(chosenFile);
        };
        prompts.chooseExport = [this](QWidget*, const QString&, const QString&, const QString& suggested) {
            suggestions.push_back(suggested.toStdString());
            if (failure) {
                failure();
            }
            return QString::fromStdString(chosenFile);
        };
        prompts.editText = [this](QWidget*, const QString&, const QString& text) -> std::optional<QString> {
            editedTexts.push_back(text.toStdString());
            return notesAnswer;
        };
        prompts.chooseWheel = [this](QWidget*, const plan::WheelOptions& last) -> std::optional<plan::WheelOptions> {
            wheelsAsked.push_back(last);
            return wheelAnswer ? wheelAnswer : std::optional<plan::WheelOptions>(last);
        };
        prompts.choosePrinterScale = [this](QWidget*, const plan::PrinterScale& last,
                                            calc::DecimalSeparator) -> std::optional<plan::PrinterScale> {
            scalesAsked.push_back(last);
            return scaleAnswer;
        };
        window = std::make_unique<planwin::PlanWindow>([this] { return separator; }, prompts);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        std::filesystem::remove_all(folder);
    }

    std::string Cell(int row, int column) const
    {
        return window->Table().data(window->Table().index(row, column), Qt::DisplayRole).toString().toStdString();
    }
    bool Edit(int row, int column, const QString& text)
    {
        return window->Table().setData(window->Table().index(row, column), text, Qt::EditRole);
    }

    planwin::Prompts prompts;  // recorded, not shown
    std::unique_ptr<planwin::PlanWindow> window;
    // The decimal separator in force, as the window reads it at each edit.
    char32_t separator = U'.';
    std::vector<std::string> questions;
    std::vector<std::string> errors;
    std::vector<std::string> texts;  // what the guide and About showed
    planwin::UnsavedAnswer answer = planwin::UnsavedAnswer::Cancel;
    bool replaceAnswer = false;  // to "replace the read-only file?"
    std::string chosenFile;
    std::optional<QString> notesAnswer;  // what the notes editor returns
    std::vector<std::string> editedTexts;  // what it was given
    std::optional<plan::WheelOptions> wheelAnswer;  // none: the wheel as offered
    std::vector<plan::WheelOptions> wheelsAsked;    // what the wheel's dialog offered
    std::optional<plan::PrinterScale> scaleAnswer;  // none: cancelled
    std::vector<plan::PrinterScale> scalesAsked;    // what the printer's dialog offered
    std::vector<std::string> suggestions;  // the file names the export dialogs offered
    std::function<void()> failure;  // what a file dialog does instead of answering
    std::filesystem::path folder;
};

// The window's action whose text, without its access-key marks, is `text`.
inline QAction* ActionNamed(QWidget& window, const char* text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text().remove(QLatin1Char('&')) == QString::fromUtf8(text)) {
            return action;
        }
    }
    return nullptr;
}

inline std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace portcalc::test
