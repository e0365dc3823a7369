// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan window on a laptop's 1366×768 screen: everything a tuner needs is
// on it, in both languages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <string>

#include "language.h"
#include "plan_diagrams.h"
#include "plan_window.h"

using namespace portcalc;

namespace {

// Whether the whole of a widget lies within the screen's room.
::testing::AssertionResult OnScreen(const QWidget* widget)
{
    if (widget == nullptr || !widget->isVisible()) {
        return ::testing::AssertionFailure() << "not shown";
    }
    const QRect room = widget->screen()->availableGeometry();
    const QRect at(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    if (!room.contains(at)) {
        return ::testing::AssertionFailure() << widget->objectName().toStdString() << " at " << at.x() << "," << at.y()
                                             << " " << at.width() << "×" << at.height() << " is beyond the screen";
    }
    return ::testing::AssertionSuccess();
}

class PlanOnALaptop : public ::testing::TestWithParam<planwin::LanguageChoice> {};

TEST_P(PlanOnALaptop, EveryFieldBothDiagramsAndTheStatusBarAreOnScreen)
{
    QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    planwin::InstallTranslations(GetParam());
    planwin::PlanWindow window([] { return U'.'; }, planwin::Prompts{});
    ASSERT_TRUE(window.OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.screen()->availableGeometry().size(), QSize(1366, 768));
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
    for (const char* name : {"planName", "bore", "stroke", "rod", "deck", "rpm", "gasket"}) {
        EXPECT_TRUE(OnScreen(window.findChild<QLineEdit*>(QString::fromLatin1(name)))) << name;
    }
    EXPECT_TRUE(OnScreen(window.findChild<QTableView*>(QStringLiteral("ports"))));
    EXPECT_TRUE(OnScreen(window.statusBar()));
    for (const char* name : {"timingCircle", "areaCurve"}) {
        const auto* diagram = window.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_TRUE(OnScreen(diagram)) << name;
        // Room for the circle with its labels, and for the curve's axes.
        EXPECT_GE(diagram->height(), 220) << name;
    }
    planwin::InstallTranslations(planwin::LanguageChoice::English);
}

INSTANTIATE_TEST_SUITE_P(Languages, PlanOnALaptop,
                         ::testing::Values(planwin::LanguageChoice::English, planwin::LanguageChoice::German),
                         [](const auto& row) {
                             return row.param == planwin::LanguageChoice::German ? std::string("German")
                                                                                  : std::string("English");
                         });

}  // namespace

// A screen of 1366×768 for the offscreen platform.
int main(int argc, char** argv)
{
    const std::string config = QDir::temp().filePath(QStringLiteral("portcalc-screen-1366x768.json")).toStdString();
    std::ofstream(config) << R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
