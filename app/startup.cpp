#include "startup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

// Qt aborts when it cannot open a display; say why in one line instead.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "portcalc: no display could be opened (%s). Start it in a desktop session, "
                     "or without a screen under xvfb-run.\n",
                     qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
        std::_Exit(1);
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv)
{
    previousHandler = qInstallMessageHandler(ExplainMissingDisplay);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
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
