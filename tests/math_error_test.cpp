// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

#include "geometry.h"
#include "math_error.h"
#include "math_error_recorder.h"

using namespace portcalc::calc;
using portcalc::test::MathErrorRecorder;

namespace {

TEST(MathErrorReport, SetsErrnoByKind)
{
    MathErrorRecorder recorder;
    // errno keeps its value until something writes it, so it is cleared before each step;
    // otherwise the EDOM left by one step would satisfy the next check for EDOM.
    errno = 0;
    EXPECT_TRUE(std::isnan(KanalZuGrad(54.5, 110, 60, 0)));
    EXPECT_EQ(errno, EDOM);
    errno = 0;
    GradZuKanal(54.5, 110, 1e19, 0);  // pow OVERFLOW then sqrt DOMAIN: the last one wins
    EXPECT_EQ(errno, EDOM);
    errno = 0;
    ReportMathError(MathErrorKind::Overflow, "pow", 1e308, 2, HUGE_VAL);
    EXPECT_EQ(errno, ERANGE);
}

TEST(MathErrorReport, ShownKindsGoToTheDisplayAcceptedOnesDoNot)
{
    MathErrorRecorder recorder;
    // An underflow comes back as exactly 0.0 although 1e-320 is passed in as the last argument.
    // Neither this nor the TLOSS below reaches the display, while PLOSS does.
    EXPECT_EQ(ReportMathError(MathErrorKind::Underflow, "exp", -1e4, 0, 1e-320), 0.0);
    EXPECT_TRUE(std::isnan(ReportMathError(MathErrorKind::TLoss, "cos", 1e30, 0, NAN)));
    EXPECT_TRUE(recorder.texts.empty());
    ReportMathError(MathErrorKind::Sing, "log", 0, 0, -HUGE_VAL);
    ReportMathError(MathErrorKind::PLoss, "sin", 1e16, 0, 0.5);
    EXPECT_EQ(recorder.texts, (std::vector<std::string>{"log: SING error", "sin: PLOSS error"}));
}

}  // namespace
