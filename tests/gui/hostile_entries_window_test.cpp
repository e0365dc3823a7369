#include <QLineEdit>
#include <QMainWindow>

#include "form_fixture.h"
#include "hostile_entries.h"

namespace {

using HostileWindow = FormTest;

TEST_F(HostileWindow, EachEntryGetsItsBoxOrResultAndTheWindowStaysUsable)
{
    for (const HostileEntry& entry : HostileEntries()) {
        SCOPED_TRACE(entry.name);
        recorder.boxes.clear();
        form->lblErgebnis->SetCaption("before");
        Calculate(entry.text, "110", "190", "1,2");
        // Qt keeps every character typed, however long.
        EXPECT_EQ(form->edtHub->Text(), entry.text);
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
            EXPECT_EQ(recorder.boxes[0].text, entry.BoxText());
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

}  // namespace
