// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QString>
#include <utility>

namespace portcalc::vcl {
namespace {

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & 0xF0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ShowQtMessageBox(const MessageBoxRequest& request)
{
    QWidget* owner = request.ownedByApplication ? QApplication::activeWindow() : nullptr;
    QMessageBox box(IconOf(request.flags), QString::fromStdString(request.caption),
                    QString::fromStdString(request.text), QMessageBox::Ok, owner);
    // Texts can quote what the user typed; Qt would guess markup otherwise.
    box.setTextFormat(Qt::PlainText);
    // A box of the application, or one marked task-modal, keeps every window
    // of the program from input until it closes; a box with no owner that is
    // not task-modal leaves them usable.
    if ((request.flags & MB_SETFOREGROUND) != 0) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    const bool taskModal = request.ownedByApplication || (request.flags & MB_TASKMODAL) != 0;
    if (taskModal) {
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        return IDOK;
    }
    // exec() would make any box application-modal; wait without blocking input.
    box.setWindowModality(Qt::NonModal);
    QEventLoop untilClosed;
    QObject::connect(&box, &QDialog::finished, &untilClosed, &QEventLoop::quit);
    box.show();
    untilClosed.exec();
    return IDOK;
}

MessageBoxSink& CurrentSink()
{
    static MessageBoxSink sink;
    return sink;
}

}  // namespace

MessageBoxSink SetMessageBoxSink(MessageBoxSink sink)
{
    return std::exchange(CurrentSink(), std::move(sink));
}

int ShowMessageBox(const MessageBoxRequest& request)
{
    if (const MessageBoxSink& sink = CurrentSink()) {
        return sink(request);
    }
    return ShowQtMessageBox(request);
}

}  // namespace portcalc::vcl
