#include "startup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "form1.h"
#include "fpu_faults.h"
#include "math_error.h"
#include "regional_settings.h"
#include "resources.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

namespace portcalc::app {
namespace {

QtMessageHandler previousHandler = nullptr;
std::vector<std::tuple<QtMsgType, QString>>* heldMessages = nullptr;

// Qt aborts when it cannot open a display, after several lines of its own;
// hold those back and say why in one line instead.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages->emplace_back(type, message);
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const std::string where = display.isEmpty() ? std::string("DISPLAY is not set")
                                                : "DISPLAY=" + display.toStdString();
    std::fprintf(stderr,
                 "portcalc: no display could be opened (%s). Start it in a desktop session, "
                 "or without a screen under xvfb-run.\n",
                 where.c_str());
    std::_Exit(1);
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv)
{
    std::vector<std::tuple<QtMsgType, QString>> held;
    heldMessages = &held;
    previousHandler = qInstallMessageHandler(ExplainMissingDisplay);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    heldMessages = nullptr;
    // The display opened: what Qt had to say is worth passing on after all.
    for (const auto& [type, message] : held) {
        qt_message_output(type, QMessageLogContext(), message);
    }
    return application;
}

QIcon MainIcon()
{
    const auto bytes = res::Find("MAINICON");
    QImage image;
    image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

void ShowMathErrorsInBoxes(const std::string& exeName)
{
    SetMathErrorDisplay([exeName](const std::string& text) {
        vcl::ShowMessageBox({text, exeName,
                             vcl::MB_ICONSTOP | vcl::MB_OK | vcl::MB_TASKMODAL | vcl::MB_SETFOREGROUND, false});
    });
}

int RunPortcalc(int& argc, char** argv)
{
    fpu::InitializeFloatingPoint();
    const std::unique_ptr<QApplication> qtApplication = OpenDisplay(argc, argv);

    vcl::TApplication application(QCoreApplication::applicationFilePath().toStdString(),
                                  &ReadRegionalDecimalSeparator);
    QApplication::setWindowIcon(MainIcon());
    ShowMathErrorsInBoxes(application.ExeName());

    application.Guarded([&] { application.CreateForm(Form1); });
    application.Run();
    return 0;
}

}  // namespace portcalc::app
