// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the start-up probes: as soon as the application object exists,
// watch for the first paint of a top-level window and end the program once
// that frame is done. The program's own start-up code runs unchanged.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstFrameQuit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window()->isVisible()) {
                painted_ = true;
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

void InstallFirstFrameQuit()
{
    qApp->installEventFilter(new FirstFrameQuit);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameQuit)
