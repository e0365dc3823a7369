// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "component.h"
#include "errors.h"
#include "form.h"

namespace portcalc::vcl {

// The title rule: the executable's file name cut at its first '.', every
// character after the first in lower case ("PORTCALC.EXE" gives "Portcalc").
std::string ApplicationTitleFromPath(const std::string& executablePath);

// The file name of the executable as the system has it, extension included.
std::string ExecutableFileName(const std::string& executablePath);

// The application object: title, forms, message loop, message boxes and the
// exception display. Qt's QApplication must exist before it.
class TApplication : public QObject {
public:
    explicit TApplication(const std::string& executablePath);
    ~TApplication() override;

    const std::string& ExeName() const { return exeName_; }

    // Runs when the system announces changed regional settings.
    TNotifyEvent OnSettingChange;

    // Creates a form; the first one created is the main window.
    template <typename F, typename... Args>
    void CreateForm(F*& reference, Args&&... args)
    {
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        reference = form.get();
        if (mainForm_ == nullptr) {
            mainForm_ = form.get();
        }
        forms_.push_back(std::move(form));
    }

    // Shows the main window and runs the message loop until it closes.
    void Run();

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

    // Shows an error object's message with the closing-period rule.
    void ShowException(const calc::Exception& error);
    // Shows whatever was thrown: error objects as they are, running out of
    // memory as its own error, anything else as an error with an empty message.
    void HandleException(std::exception_ptr thrown) noexcept;

    // Runs a piece of work so that nothing it throws leaves.
    void Guarded(const std::function<void()>& work) noexcept;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string title_;
    std::string exeName_;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

// The one dispatch point of every bound event: no exception crosses Qt's
// event loop; errors go to the application's exception display.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender) noexcept;

}  // namespace portcalc::vcl
