#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "fpu_faults.h"

// GUI tests run real widgets without a screen.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    portcalc::fpu::InitializeFloatingPoint();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
