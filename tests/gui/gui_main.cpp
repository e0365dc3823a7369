// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "fpu_faults.h"

#if defined(__SANITIZE_ADDRESS__)
// A small quarantine, so the monkey test's memory bound measures growth and
// not the sanitizer's hold on freed memory.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
#endif

// GUI tests run real widgets without a screen.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    portcalc::calc::InitializeFloatingPoint();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
