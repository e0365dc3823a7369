// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_options.h"

#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

#include "version.h"

namespace portcalc::app {
namespace {

// Without an application object, which would cost the window a noticeable
// part of its start-up, the window system's options are told apart here.
QStringList WithoutWindowSystemOptions(int argc, char** argv)
{
    // Options whose value is a second argument or follows an equals sign. Left in the list, -style
    // would be read by QCommandLineParser as the bundled short options s, t, y, l and e, and
    // refused.
    static const QStringList withValue = {
        QStringLiteral("-platform"),     QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"),       QStringLiteral("-qwindowgeometry"),    QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"), QStringLiteral("-display"),            QStringLiteral("-style"),
        QStringLiteral("-stylesheet"),   QStringLiteral("-session"),            QStringLiteral("-geometry")};
    // These stand alone and are compared whole, so -sync=1 is not dropped and reaches the parser.
    static const QStringList alone = {QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
                                      QStringLiteral("-nograb"), QStringLiteral("-dograb"), QStringLiteral("-sync")};
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QString option = argument;
        // Both spellings count: --platform is looked up as -platform, while argument keeps the
        // text as typed for the parser.
        if (option.startsWith(QStringLiteral("--"))) {
            option.remove(0, 1);
        }
        // Only the part before the first equals sign is compared, so -platform=xcb matches
        // -platform. Index 0 is always kept, because parse() takes the first element for the
        // program's name.
        if (i > 0 && withValue.contains(option.section(QLatin1Char('='), 0, 0))) {
            // In "-platform xcb" the value is the next argument and goes too. If it is missing at
            // the end, i merely passes argc and the loop stops.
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
    return arguments;
}

}  // namespace

QStringList ReadProgramOptions(int argc, char** argv, const ProgramDescription& program)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(program.summary));
    // Not addHelpOption(): its --help-all lists Qt's options, which only an
    // application object can name.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    // Adds -v and --version; parse() only records that they were given, so the answer is printed
    // below.
    const QCommandLineOption version = parser.addVersionOption();
    if (program.argument != nullptr) {
        parser.addPositionalArgument(QString::fromUtf8(program.argument), QString::fromUtf8(program.argumentHelp));
    }
    const QString name = QString::fromUtf8(program.name);
    // Errors come first: --help beside an unknown option ends with status 2, not with the help
    // text. parse() itself neither prints nor exits, which leaves the wording and the status to
    // this function.
    if (!parser.parse(WithoutWindowSystemOptions(argc, argv))) {
        std::fprintf(stderr, "%s: %s\n", program.name, qPrintable(parser.errorText()));
        std::fprintf(stderr, "Try '%s --help' for more information.\n", program.name);
        std::exit(2);
    }
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program itself.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"), name)), stdout);
        std::exit(0);
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", program.name, PORTCALC_VERSION);
        std::exit(0);
    }
    return parser.positionalArguments();
}

}  // namespace portcalc::app
