#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <utility>

namespace vcl {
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
    box.setWindowModality(Qt::ApplicationModal);
    if ((request.flags & MB_SETFOREGROUND) != 0) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    box.exec();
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

}  // namespace vcl
