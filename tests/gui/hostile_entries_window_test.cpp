// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLineEdit>
#include <QClipboard>
#include <QMainWindow>

#include "form_fixture.h"
#include "hostile_entries.h"

using namespace portcalc::test;

namespace {

using HostileWindow = FormTest;

TEST_F(HostileWindow, EachEntryGetsItsBoxOrResultAndTheWindowStaysUsable)
{
    for (const HostileEntry& entry : HostileEntries()) {
        SCOPED_TRACE(entry.name);
        recorder.boxes.clear();
        form->lblErgebnis->SetCaption("before");
        Calculate(entry.text, "110", "190", "1,2");
        // The field keeps what was typed, up to its length limit.
        EXPECT_EQ(form->edtHub->Text(), entry.TextInWindow());
        switch (entry.outcome) {
        case HostileEntry::Result:
            EXPECT_TRUE(recorder.boxes.empty());
            EXPECT_EQ(form->lblErgebnis->Caption(), entry.result);
            break;
        case HostileEntry::Warning:
            ASSERT_EQ(recorder.boxes.size(), 1U);
            EXPECT_EQ(recorder.boxes[0].caption, "ACHTUNG");
            EXPECT_EQ(form->lblErgebnis->Caption(), "before");
            break;
        case HostileEntry::Rejected:
        case HostileEntry::Overflow:
            ASSERT_EQ(recorder.boxes.size(), 1U);
            EXPECT_EQ(recorder.boxes[0].text, entry.WindowBoxText());
            EXPECT_EQ(recorder.boxes[0].caption, "Portcalc");
            EXPECT_EQ(form->lblErgebnis->Caption(), "before");
            break;
        }
        // And the next calculation is right.
        recorder.boxes.clear();
        Calculate("54,5", "110", "190", "1,2");
        EXPECT_EQ(form->lblErgebnis->Caption(), "29,4772663696821");
        EXPECT_TRUE(recorder.boxes.empty());
    }
}

// A pasted text of millions of characters is cut at the field's limit, so it
// neither takes the window's memory nor seconds to convert.
TEST_F(HostileWindow, PastedTextIsCutAtTheFieldLimit)
{
    QApplication::clipboard()->setText(QString(3'000'000, QLatin1Char('7')));
    auto* edit = qobject_cast<QLineEdit*>(Find("edtHub"));
    edit->setFocus();
    edit->paste();
    EXPECT_EQ(form->edtHub->Text().size(), HostileEntry::kEditMaxLength);
    EXPECT_EQ(edit->maxLength(), 32767);
}

}  // namespace
