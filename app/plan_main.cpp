// portcalc-plan [FILE]: the port plan window.

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "fpu_faults.h"
#include "language.h"
#include "plan_window.h"
#include "regional_settings.h"

namespace {

// --help and --version answer without a display: they are read before the
// window system starts, and without an application object, which would cost
// the window a noticeable part of its start-up.
QStringList FilesToOpen(int argc, char** argv)
{
    // The window system's own options (-platform offscreen, -style Fusion,
    // ...) are QApplication's to read; they are no file to open.
    static const QStringList withValue = {
        QStringLiteral("-platform"), QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"),   QStringLiteral("-qwindowgeometry"),    QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"), QStringLiteral("-display"),        QStringLiteral("-style"),
        QStringLiteral("-stylesheet"), QStringLiteral("-session"),          QStringLiteral("-geometry")};
    static const QStringList alone = {QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
                                      QStringLiteral("-nograb"), QStringLiteral("-dograb"), QStringLiteral("-sync")};
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QString option = argument;
        option.replace(QStringLiteral("--"), QStringLiteral("-"));
        if (i > 0 && withValue.contains(option.section(QLatin1Char('='), 0, 0))) {
            if (!option.contains(QLatin1Char('='))) {
                ++i;  // its value
            }
            continue;
        }
        if (i > 0 && alone.contains(option)) {
            continue;
        }
        arguments.push_back(argument);
    }
    QCoreApplication::setApplicationName(QStringLiteral("portcalc-plan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PORTCALC_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The port plan of a two-stroke cylinder"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a port plan (.portplan.json) to open"));
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "portcalc-plan: %s\n", qPrintable(parser.errorText()));
        std::exit(2);
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object Qt cannot name the program itself.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                        QStringLiteral("portcalc-plan"))),
                   stdout);
        std::exit(0);
    }
    if (parser.isSet(version)) {
        std::printf("portcalc-plan %s\n", PORTCALC_VERSION);
        std::exit(0);
    }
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
