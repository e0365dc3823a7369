// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "command_line.h"
#include "regional_settings.h"

int main(int argc, char** argv)
{
    using namespace portcalc;
    try {
        // Our streams buffer for themselves; batch reads its rows at speed.
        std::ios::sync_with_stdio(false);
        const std::vector<std::string> args(argv + 1, argv + argc);
        return cli::Code(cli::RunCommandLine(args, regional::ReadDecimalSeparator(), std::cin, std::cout, std::cerr));
    } catch (const std::bad_alloc&) {
        std::fputs("portcalc-cli: out of memory\n", stderr);
        return cli::Code(cli::ExitStatus::OutOfMemory);
    }
}
