// portcalc-plan [FILE]: the port plan window.

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include "fpu_faults.h"
#include "language.h"
#include "plan_window.h"
#include "regional_settings.h"

namespace {

// --help and --version answer without a display: they are read before the
// window system starts.
QStringList FilesToOpen(int argc, char** argv)
{
    QCoreApplication probe(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("portcalc-plan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PORTCALC_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The port plan of a two-stroke cylinder"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a port plan (.portplan.json) to open"));
    parser.process(probe);
    return parser.positionalArguments();
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace portcalc;
    calc::InitializeFloatingPoint();
    const QStringList files = FilesToOpen(argc, argv);
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("portcalc"));
    QApplication::setApplicationName(QStringLiteral("portcalc-plan"));
    planwin::InstallTranslations(planwin::StoredLanguageChoice());

    const calc::DecimalSeparator separator = regional::ReadDecimalSeparator();
    planwin::PlanWindow window([separator] { return separator; }, planwin::QtPrompts());
    if (!files.isEmpty()) {
        window.OpenFile(files.front());
    }
    window.show();
    return QApplication::exec();
}
