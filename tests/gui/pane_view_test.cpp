// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's one view of the core's panes: headings, paragraphs, tables
// lined up, an empty pane's words, panes kept apart.

#include <gtest/gtest.h>

#include <QStringList>

#include "pane_view.h"

namespace portcalc::planwin {
namespace {

plan::ReportBlock Line(const char* text) { return plan::ReportParagraph{text, plan::TextStyle::Plain, 0.2}; }

TEST(PaneView, HeadingsParagraphsAndTablesLinedUp)
{
    const plan::Pane totals{"Totals", {Line("Swept volume 124.817 cm³")}, {}};
    const plan::Pane head{"Head",
                          {plan::ReportTable{{{"Figure", "Value", "Unit"},
                                              {"Trapped CR", "8.357", ": 1"},
                                              {"Swept volume", "124.817", "cm³"}},
                                             1},
                           Line("Within the guidance")},
                          "Give the head's volume"};
    const plan::Pane empty{"Tuned pipe", {}, "Give the header"};
    const QStringList lines = PanesText({totals, head, empty}, false).split(QLatin1Char('\n'));
    const QStringList expected = {
        // The first heading names the label and is not repeated in it.
        QStringLiteral("Swept volume 124.817 cm³"),
        QString(),
        QStringLiteral("Head"),
        // Words left, figures right against their unit, the unit as it comes.
        QStringLiteral("Figure          Value Unit"),
        QStringLiteral("Trapped CR      8.357 : 1"),
        QStringLiteral("Swept volume  124.817 cm³"),
        QStringLiteral("Within the guidance"),
        QString(),
        QStringLiteral("Tuned pipe"),
        QStringLiteral("Give the header"),
    };
    EXPECT_EQ(lines, expected) << PanesText({totals, head, empty}, false).toStdString();
    EXPECT_TRUE(PanesText({totals}, true).startsWith(QStringLiteral("Totals\n")));
}

}  // namespace
}  // namespace portcalc::planwin
