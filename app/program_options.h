// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace portcalc::app {

struct ProgramDescription {
    const char* name;         // "portcalc-plan"
    const char* summary;      // one line for --help
    const char* argument;     // the name of the positional argument, or nullptr
    const char* argumentHelp;
};

// Reads a window program's command line before any window system starts:
// --help and --version are answered on stdout and end the program (status
// 0), a misspelt option is said on stderr and ends it (status 2). The window
// system's own options (-platform, -style, ...) are left to Qt. Returns the
// positional arguments.
QStringList ReadProgramOptions(int argc, char** argv, const ProgramDescription& program);

}  // namespace portcalc::app
