// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <algorithm>

#include "accessible_names.h"
#include "form_fixture.h"

using namespace portcalc;

namespace {

using Accessibility = test::FormTest;

bool HasElement(const std::vector<test::AccessibleElement>& elements, const std::string& name)
{
    return std::any_of(elements.begin(), elements.end(), [&](const auto& e) { return e.name == name; });
}

// A screen reader finds the four entry fields by the captions beside them,
// the logo, and the result with its caption; nothing a user acts on is
// nameless. Checked at the start in German, where the names are known.
TEST_F(Accessibility, AScreenReaderFindsEveryControlByName)
{
    Calculate("54,5", "110", "190", "1,2");
    const std::vector<test::AccessibleElement> elements = test::AccessibleElements(*form->Window());
    for (const char* name : {"Hub in mm", "Pleullänge in mm", "Steuerzeit in °", "Quetschspalte in mm (optional)",
                             "Ergebnis in mm = 29,4772663696821", "portcalc", "Berechnen", "Neu", "Ende", "Ja",
                             "Nein"}) {
        EXPECT_TRUE(HasElement(elements, name)) << name;
    }
    const auto logo = std::find_if(elements.begin(), elements.end(), [](const auto& e) { return e.name == "portcalc"; });
    ASSERT_NE(logo, elements.end());
    EXPECT_FALSE(logo->description.empty());
    for (const test::AccessibleElement& e : elements) {
        EXPECT_FALSE(test::NeedsAName(e.role) && e.name.empty()) << "a nameless control of role " << e.role;
    }
}

// In every language and direction each field is named by the caption that
// stands beside it now, and the result by its caption.
TEST_F(Accessibility, NamesFollowTheCaptionsInEveryState)
{
    const struct {
        const char* field;
        const char* label;
    } pairs[] = {{"edtHub", "lblHub"}, {"edtPleul", "lblPleul"}, {"edtSteuer", "lblX"}, {"edtSquish", "lblSquish"}};
    for (const char* language : {"N11", "N21"}) {
        for (const char* direction : {"GradKanal1", "KanalGrad1"}) {
            Click(language);
            Click(direction);
            for (const auto& pair : pairs) {
                QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Find(pair.field));
                ASSERT_NE(field, nullptr);
                const QString caption = static_cast<QLabel*>(Find(pair.label))->text().trimmed();
                EXPECT_EQ(field->text(QAccessible::Name).trimmed().toStdString(), caption.toStdString())
                    << language << " " << direction << " " << pair.field;
            }
            const QString resultCaption = static_cast<QLabel*>(Find("lblY"))->text();
            QAccessibleInterface* result = QAccessible::queryAccessibleInterface(Find("lblErgebnis"));
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->text(QAccessible::Name).toStdString(), resultCaption.trimmed().toStdString());
        }
    }
}

}  // namespace
