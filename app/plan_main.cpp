// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// portcalc-plan [FILE]: the port plan window.

#include <QApplication>
#include <QIcon>
#include <string>

#include "fpu_faults.h"
#include "language.h"
#include "plan_window.h"
#include "program_options.h"
#include "regional_settings.h"

int main(int argc, char** argv)
{
    using namespace portcalc;
    calc::InitializeFloatingPoint();
    const QStringList files = app::ReadProgramOptions(
        argc, argv,
        {"portcalc-plan", "The port plan of a two-stroke cylinder: every port's timing, areas and blowdown.", "FILE",
         "a port plan (.portplan.json) to open"});
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("portcalc"));
    QApplication::setApplicationName(QStringLiteral("portcalc-plan"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.portcalc.PortcalcPlan"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.portcalc.PortcalcPlan")));
    planwin::InstallTranslations(planwin::StoredLanguageChoice());

    const calc::DecimalSeparator separator = regional::ReadDecimalSeparator();
    planwin::PlanWindow window([separator] { return separator; }, planwin::QtPrompts());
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
