// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_options.h"
#include "startup.h"

int main(int argc, char** argv)
{
    // The window takes no arguments; --help and --version answer without one.
    portcalc::app::ReadProgramOptions(
        argc, argv,
        {"portcalc", "Port timing and port height of a two-stroke cylinder, converted both ways.", nullptr, nullptr});
    return portcalc::app::RunPortcalc(argc, argv);
}
