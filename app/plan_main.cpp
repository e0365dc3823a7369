// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// portcalc-plan [FILE]: the port plan window.

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <string>

#include "language.h"
#include "open_display.h"
#include "plan_window.h"
#include "program_options.h"
#include "regional_settings.h"

namespace {

// The system announces new regional settings to the application; the
// separator in force is read again, as the calculator window does.
class FollowRegionalSettings : public QObject {
public:
    explicit FollowRegionalSettings(std::function<void()> changed) : changed_(std::move(changed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::LocaleChange) {
            changed_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace portcalc;
    const QStringList files = app::ReadProgramOptions(
        argc, argv,
        {"portcalc-plan", "The port plan of a two-stroke cylinder: every port's timing, areas and blowdown.", "FILE",
         "a port plan (.portplan.json) to open"});
    const auto application = app::OpenDisplay(argc, argv, "portcalc-plan");
    QApplication::setOrganizationName(QStringLiteral("portcalc"));
    QApplication::setApplicationName(QStringLiteral("portcalc-plan"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.portcalc.PortcalcPlan"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.portcalc.PortcalcPlan")));
    planwin::InstallTranslations(planwin::StoredLanguageChoice());

    calc::DecimalSeparator separator = regional::ReadDecimalSeparator();
    planwin::PlanWindow window([&separator] { return separator; }, planwin::QtPrompts());
    FollowRegionalSettings follow([&] {
        separator = regional::ReadDecimalSeparator();
        window.SeparatorChanged();
    });
    qApp->installEventFilter(&follow);
    if (!files.isEmpty()) {
        // The argument's own bytes: a name that is no UTF-8 does not survive
        // a QString.
        std::string path = files.front().toLocal8Bit().toStdString();
        for (int i = argc - 1; i > 0; --i) {
            if (QString::fromLocal8Bit(argv[i]) == files.front()) {
                path = argv[i];
                break;
            }
        }
        window.OpenPath(path);
    }
    window.show();
    return QApplication::exec();
}
