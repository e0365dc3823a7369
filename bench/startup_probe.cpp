// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window program's real start-up, ended after its first frame by
// first_frame_quit.cpp.
#include "startup.h"

int main(int argc, char** argv)
{
    return portcalc::app::RunPortcalc(argc, argv);
}
