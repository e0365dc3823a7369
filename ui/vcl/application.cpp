// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QString>
#include <cstdio>
#include <new>

#include "message_box.h"

namespace portcalc::vcl {

// Runs the application and is where errors from event handlers end up. DispatchEvent passes a
// handler to Guarded, and whatever it throws goes through HandleException to a message box titled
// after the executable, with stderr as the last resort. The constructor sets this global pointer
// and the destructor clears it.
TApplication* Application = nullptr;

// Only '/' separates directories: a path without one comes back whole, one ending in '/' gives an
// empty name.
std::string ExecutableFileName(const std::string& executablePath)
{
    const std::size_t slash = executablePath.find_last_of('/');
    return slash == std::string::npos ? executablePath : executablePath.substr(slash + 1);
}

std::string ApplicationTitleFromPath(const std::string& executablePath)
{
    std::string name = ExecutableFileName(executablePath);
    // Without a '.' the name stays whole; a name that begins with '.' leaves an empty title.
    name = name.substr(0, name.find('.'));
    const QString title = QString::fromStdString(name);
    if (title.isEmpty()) {
        return {};
    }
    // The first character keeps its case, a surrogate pair as one character.
    const qsizetype firstLength = title.at(0).isHighSurrogate() && title.size() > 1 ? 2 : 1;
    return (title.left(firstLength) + title.mid(firstLength).toLower()).toStdString();
}

TApplication::TApplication(const std::string& executablePath)
    : title_(ApplicationTitleFromPath(executablePath)), exeName_(ExecutableFileName(executablePath))
{
    QCoreApplication::setApplicationName(QString::fromStdString(title_));
    qApp->installEventFilter(this);
    Application = this;
}

TApplication::~TApplication()
{
    if (Application == this) {
        Application = nullptr;
    }
    // Application is already null here, so an event raised while the forms go takes the plain
    // branch of DispatchEvent.
    forms_.clear();
}

void TApplication::Run()
{
    Guarded([this] {
        if (mainForm_ != nullptr) {
            mainForm_->Show();
        }
    });
    // If Show threw, Guarded has already reported it; entering the loop without a visible window
    // would leave nothing to close and end it.
    if (mainForm_ != nullptr && mainForm_->Window()->isVisible()) {
        QApplication::exec();
    }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    return ShowMessageBox({text, caption, flags, true});
}

void TApplication::ShowException(const calc::Exception& error)
{
    MessageBox(calc::IsolatedDisplayText(error), title_, MB_ICONSTOP | MB_OK);
}

void TApplication::HandleException(std::exception_ptr thrown) noexcept
{
    // The outer try catches what showing the box throws, since an exception leaving a noexcept
    // function ends the program.
    try {
        try {
            std::rethrow_exception(thrown);
        } catch (const calc::Exception& error) {
            ShowException(error);
        } catch (const std::bad_alloc&) {
            // The memory the failed step wanted is free again; a box fits.
            ShowException(calc::EOutOfMemory());
        } catch (...) {
            ShowException(calc::Exception(""));
        }
    } catch (...) {
        // Showing the box failed too (out of memory); say so where we still can.
        std::fputs("portcalc: an error could not be shown\n", stderr);
    }
}

void TApplication::Guarded(const std::function<void()>& work) noexcept
{
    try {
        work();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on qApp sees the events of other objects too, so this test ignores locale changes
    // delivered to single widgets.
    if (watched == qApp && event->type() == QEvent::LocaleChange) {
        DispatchEvent(OnSettingChange, nullptr);
    }
    return QObject::eventFilter(watched, event);
}

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) noexcept
{
    if (!handler) {
        return;
    }
    if (Application != nullptr) {
        Application->Guarded([&] { handler(sender); });
        return;
    }
    try {
        handler(sender);
    } catch (...) {
        std::fputs("portcalc: an event handler failed before the application object existed\n", stderr);
    }
}

}  // namespace portcalc::vcl
