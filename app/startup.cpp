// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "form1.h"
#include "math_error.h"
#include "open_display.h"
#include "regional_settings.h"
#include "resources.h"
#include "separator_in_force.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

namespace portcalc::app {
namespace {

// The window's icon, with its double-size variant for dense screens.
QIcon MainIcon()
{
    // QPixmap needs a running QGuiApplication, so this may be called only after OpenDisplay. The
    // icon holds both sizes and Qt picks one to suit the screen.
    QIcon icon;
    for (const char* name : {"MAINICON", "MAINICON_2X"}) {
        const auto bytes = res::Find(name);
        QImage image;
        image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

void ShowMathErrorsInBoxes(const std::string& exeName)
{
    // The name is captured by copy, because the handler stays installed after this function
    // returns.
    calc::SetMathErrorDisplay([exeName](const std::string& text) {
        vcl::ShowMessageBox({text, exeName,
                             vcl::MB_ICONSTOP | vcl::MB_OK | vcl::MB_TASKMODAL | vcl::MB_SETFOREGROUND, false});
    });
}

int RunPortcalc(int& argc, char** argv)
{
    // Declared first and so destroyed last, after everything below that relies on Qt. QApplication
    // keeps the reference to argc, so the caller's variable must live as long.
    const std::unique_ptr<QApplication> qtApplication = OpenDisplay(argc, argv, "portcalc");

    // The change handler and the source given to the form both point at this object, so it is
    // declared before application and outlives it.
    SeparatorInForce separator(&regional::ReadDecimalSeparator);
    vcl::TApplication application(QCoreApplication::applicationFilePath().toStdString());
    separator.FollowChangesOf(application);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.portcalc.Portcalc"));
    QApplication::setWindowIcon(MainIcon());
    // Set before the form is created, so that the display is in place when the first calculation
    // can run.
    ShowMathErrorsInBoxes(application.ExeName());

    // The form gets a function rather than a value, and so sees a separator that changes while it
    // is open.
    application.Guarded([&] { application.CreateForm(ui::Form1, separator.Source()); });
    application.Run();
    return 0;
}

}  // namespace portcalc::app
