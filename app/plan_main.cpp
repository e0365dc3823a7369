// portcalc-plan [FILE]: the port plan window.

#include <QApplication>
#include <QCommandLineParser>

#include "fpu_faults.h"
#include "plan_window.h"
#include "regional_settings.h"

int main(int argc, char** argv)
{
    using namespace portcalc;
    calc::InitializeFloatingPoint();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("portcalc"));
    QApplication::setApplicationName(QStringLiteral("portcalc-plan"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The port plan of a two-stroke cylinder"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a port plan (.portplan.json) to open"));
    parser.process(application);

    const calc::DecimalSeparator separator = regional::ReadDecimalSeparator();
    planwin::PlanWindow window([separator] { return separator; }, planwin::QtPrompts());
    if (!parser.positionalArguments().isEmpty()) {
        window.OpenFile(parser.positionalArguments().front());
    }
    window.show();
    return QApplication::exec();
}
