// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QEvent>
#include <QMainWindow>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <new>

#include "form_fixture.h"

using namespace portcalc;
using namespace portcalc::test;

namespace {

using CalculateClick = FormTest;

TEST_F(CalculateClick, ShowsTheResultBesideTheCaption)
{
    Calculate("54,5", "110", "190", "1,2");
    EXPECT_EQ(form->lblErgebnis->Caption(), "29,4772663696821");
    EXPECT_TRUE(recorder.boxes.empty());

    ClickRadio("rd2");
    Click("btnBerechnen");
    EXPECT_EQ(form->lblErgebnis->Caption(), "28,2772663696821");
    EXPECT_EQ(form->edtSquish->Text(), "");
}

TEST_F(CalculateClick, MissingEntryShowsTheWarningAndChangesNothing)
{
    Calculate("54,5", "110", "190", "1,2");
    form->edtSquish->SetText("");
    Click("btnBerechnen");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].caption, "ACHTUNG");
    EXPECT_EQ(recorder.boxes[0].flags, kWarningBox);
    EXPECT_EQ(recorder.boxes[0].text,
              "Bitte darauf achten das die nötigen Eingabefelder sowie die Option zum einbeziehen der "
              "Quetschspalte in die Berechnung korrekt gewählt/ausgefüllt sind");
    EXPECT_EQ(form->lblErgebnis->Caption(), "29,4772663696821");
}

TEST_F(CalculateClick, RejectedEntryShowsTheExceptionBoxAndTheProgramGoesOn)
{
    Calculate("54,5", "110", "190", "1,2");
    Calculate("abc", "xyz", "190", "1,2");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "'\u2068abc\u2069' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(recorder.boxes[0].caption, "Portcalc");
    EXPECT_EQ(recorder.boxes[0].flags, kErrorBox);
    EXPECT_TRUE(recorder.boxes[0].ownedByApplication);
    EXPECT_EQ(form->lblErgebnis->Caption(), "29,4772663696821");
    EXPECT_TRUE(form->Window()->isVisible());
}

TEST_F(CalculateClick, FloatingPointFaultLeavesTheLabelAndTheNextCalculationIsRight)
{
    ClickRadio("rd2");
    form->KanalGrad1Click(nullptr);  // mm to degrees; also checks "Ja" again
    ClickRadio("rd2");
    Calculate("54,5", "110", "26", "");
    EXPECT_EQ(form->lblErgebnis->Caption(), "199,353079947631");

    const struct {
        const char* edge;
        const char* box;
    } faults[] = {{"0", "Ungültige Gleitkommaoperation."}, {"5", "Gleitkommadivision durch Null."}};
    for (const auto& f : faults) {
        recorder.boxes.clear();
        Calculate("0", "110", f.edge, "");
        ASSERT_EQ(recorder.boxes.size(), 1U) << f.edge;
        EXPECT_EQ(recorder.boxes[0].text, f.box);
        EXPECT_EQ(recorder.boxes[0].caption, "Portcalc");
        EXPECT_EQ(form->lblErgebnis->Caption(), "199,353079947631");
    }
    recorder.boxes.clear();
    Calculate("1E400", "110", "26", "");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "Gleitkommaüberlauf.");

    Calculate("54,5", "110", "28,2772663696821", "");
    EXPECT_EQ(form->lblErgebnis->Caption(), "190,000000022197");
}

TEST_F(CalculateClick, DomainErrorShowsItsBoxThenNAN)
{
    form->KanalGrad1Click(nullptr);
    ClickRadio("rd2");
    Calculate("54,5", "110", "60", "");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "acos: DOMAIN error");
    EXPECT_EQ(recorder.boxes[0].caption, "PORTCALC.EXE");
    EXPECT_FALSE(recorder.boxes[0].ownedByApplication);
    EXPECT_EQ(recorder.boxes[0].flags & 0xF0, unsigned{vcl::MB_ICONSTOP});
    EXPECT_NE(recorder.boxes[0].flags & vcl::MB_TASKMODAL, 0U);
    EXPECT_EQ(form->lblErgebnis->Caption(), "NAN");
}

TEST_F(CalculateClick, LocaleChangeAppliesToTheNextConversion)
{
    Calculate("54,5", "110", "190", "1,2");
    EXPECT_EQ(form->lblErgebnis->Caption(), "29,4772663696821");
    separator = U'.';
    // Not before the system announces the change.
    Calculate("54,5", "110", "190", "1,2");
    EXPECT_EQ(form->lblErgebnis->Caption(), "29,4772663696821");
    AnnounceSettingChange();
    Calculate("54.5", "110", "190", "1.2");
    EXPECT_EQ(form->lblErgebnis->Caption(), "29.4772663696821");
    EXPECT_TRUE(recorder.boxes.empty());
    Calculate("54,5", "110", "190", "1,2");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "'\u206854,5\u2069' ist kein gültiger Gleitkommawert.");
}

TEST_F(CalculateClick, MarkupTypedIntoAFieldIsShownAsCharacters)
{
    for (const char* typed : {"<img src=x>", "<b>x</b>", "&amp;<i>"}) {
        recorder.boxes.clear();
        Calculate(typed, "110", "190", "1,2");
        ASSERT_EQ(recorder.boxes.size(), 1U);
        EXPECT_EQ(recorder.boxes[0].text, std::string("'\u2068") + typed + "\u2069' ist kein gültiger Gleitkommawert.");
    }
    // Labels never interpret markup either.
    auto* result = qobject_cast<QLabel*>(Find("lblErgebnis"));
    form->lblErgebnis->SetCaption("<b>x</b>");
    EXPECT_EQ(result->textFormat(), Qt::PlainText);
    EXPECT_EQ(result->text(), "<b>x</b>");
}

// The real box, not the recorder: its text is plain, whatever was typed.
TEST_F(CalculateClick, TheQtBoxShowsTextAsPlainText)
{
    vcl::MessageBoxSink recording = vcl::SetMessageBoxSink({});
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                shownText = box->text();
                shownFormat = box->textFormat();
                box->accept();
            }
        }
    });
    Calculate("<img src=x>", "110", "190", "1,2");
    vcl::SetMessageBoxSink(std::move(recording));
    EXPECT_EQ(shownText.toStdString(), "'\u2068<img src=x>\u2069' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(shownFormat, Qt::PlainText);
}

TEST_F(CalculateClick, AnythingThrownThatIsNoErrorObjectShowsAnEmptyBox)
{
    form->btnNeu->OnClick = [](vcl::TObject*) { throw 42; };
    Click("btnNeu");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "");
    EXPECT_EQ(recorder.boxes[0].caption, "Portcalc");
}


// Running out of memory in a command is one clear box, and the program goes on.
TEST_F(CalculateClick, OutOfMemoryIsShownAndTheProgramGoesOn)
{
    form->btnNeu->OnClick = [](vcl::TObject*) { throw std::bad_alloc(); };
    Click("btnNeu");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "Zu wenig Arbeitsspeicher.");
    EXPECT_EQ(recorder.boxes[0].caption, "Portcalc");
    recorder.boxes.clear();
    Calculate("54,5", "110", "190", "1,2");
    EXPECT_EQ(form->lblErgebnis->Caption(), "29,4772663696821");
    EXPECT_TRUE(recorder.boxes.empty());
}

// A right-to-left override typed after a number reverses nothing after it:
// the box isolates the typed text, which it still quotes unchanged.
TEST_F(CalculateClick, TypedDirectionMarksStayInsideTheQuote)
{
    Calculate("54.5\u202E", "110", "190", "1,2");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    const QString shown = QString::fromStdString(recorder.boxes[0].text);
    EXPECT_EQ(shown, QString::fromUtf8("'\u206854.5\u202E\u2069' ist kein gültiger Gleitkommawert."));
}

}  // namespace
