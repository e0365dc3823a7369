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
#include "fpu_faults.h"
#include "math_error.h"
#include "regional_settings.h"
#include "resources.h"
#include "separator_in_force.h"
#include "start_failure.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

namespace portcalc::app {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString message;
    std::string category;  // the context only points at it
};

std::vector<HeldMessage>* heldMessages = nullptr;

// Qt aborts when it cannot start its window system, after several lines of
// its own; pass on its diagnostic lines, then say in one line what failed.
void ExplainFailedStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages->push_back({type, message, context.category != nullptr ? context.category : ""});
        return;
    }
    std::vector<QtLogLine> logged;
    for (const HeldMessage& held : *heldMessages) {
        logged.push_back({held.category, held.message.toStdString()});
        std::fprintf(stderr, "%s: %s\n", held.category.c_str(), qPrintable(held.message));
    }
    std::fprintf(stderr, "%s\n", ExplainStartFailure(logged, message.toStdString()).c_str());
    std::_Exit(1);
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv)
{
    std::vector<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previousHandler = qInstallMessageHandler(ExplainFailedStart);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    heldMessages = nullptr;
    // The display opened: what Qt had to say is worth passing on after all.
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.message);
    }
    return application;
}

// The window's icon, with its double-size variant for dense screens.
QIcon MainIcon()
{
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
    calc::SetMathErrorDisplay([exeName](const std::string& text) {
        vcl::ShowMessageBox({text, exeName,
                             vcl::MB_ICONSTOP | vcl::MB_OK | vcl::MB_TASKMODAL | vcl::MB_SETFOREGROUND, false});
    });
}

int RunPortcalc(int& argc, char** argv)
{
    calc::InitializeFloatingPoint();
    const std::unique_ptr<QApplication> qtApplication = OpenDisplay(argc, argv);

    SeparatorInForce separator(&regional::ReadDecimalSeparator);
    vcl::TApplication application(QCoreApplication::applicationFilePath().toStdString());
    separator.FollowChangesOf(application);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.portcalc.Portcalc"));
    QApplication::setWindowIcon(MainIcon());
    ShowMathErrorsInBoxes(application.ExeName());

    application.Guarded([&] { application.CreateForm(ui::Form1, separator.Source()); });
    application.Run();
    return 0;
}

}  // namespace portcalc::app
