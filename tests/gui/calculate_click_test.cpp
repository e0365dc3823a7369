#include <QEvent>
#include <QMainWindow>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "form_fixture.h"

namespace {

using CalculateClick = FormTest;

TEST_F(CalculateClick, ShowsTheResultBesideTheCaption)
{
    Calculate("54,5", "110", "190", "1,2");
    EXPECT_EQ(form->lblErgebnis->Caption(), "29,4772663696821");
    EXPECT_TRUE(recorder.boxes.empty());

    QTest::mouseClick(Find("rd2"), Qt::LeftButton, {}, QPoint(5, 8));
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
    EXPECT_EQ(recorder.boxes[0].flags, 48U);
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
    EXPECT_EQ(recorder.boxes[0].text, "'abc' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(recorder.boxes[0].caption, "Portcalc");
    EXPECT_EQ(recorder.boxes[0].flags, unsigned{vcl::MB_ICONSTOP});
    EXPECT_TRUE(recorder.boxes[0].ownedByApplication);
    EXPECT_EQ(form->lblErgebnis->Caption(), "29,4772663696821");
    EXPECT_TRUE(form->Window()->isVisible());
}

TEST_F(CalculateClick, FloatingPointFaultLeavesTheLabelAndTheNextCalculationIsRight)
{
    QTest::mouseClick(Find("rd2"), Qt::LeftButton, {}, QPoint(5, 8));
    form->KanalGrad1Click(nullptr);  // mm to degrees; also checks "Ja" again
    QTest::mouseClick(Find("rd2"), Qt::LeftButton, {}, QPoint(5, 8));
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
    QTest::mouseClick(Find("rd2"), Qt::LeftButton, {}, QPoint(5, 8));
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
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
    Calculate("54.5", "110", "190", "1.2");
    EXPECT_EQ(form->lblErgebnis->Caption(), "29.4772663696821");
    EXPECT_TRUE(recorder.boxes.empty());
    Calculate("54,5", "110", "190", "1,2");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "'54,5' ist kein gültiger Gleitkommawert.");
}

TEST_F(CalculateClick, MarkupTypedIntoAFieldIsShownAsCharacters)
{
    for (const char* typed : {"<img src=x>", "<b>x</b>", "&amp;<i>"}) {
        recorder.boxes.clear();
        Calculate(typed, "110", "190", "1,2");
        ASSERT_EQ(recorder.boxes.size(), 1U);
        EXPECT_EQ(recorder.boxes[0].text, std::string("'") + typed + "' ist kein gültiger Gleitkommawert.");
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
    EXPECT_EQ(shownText.toStdString(), "'<img src=x>' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(shownFormat, Qt::PlainText);
}

TEST(ApplicationTitle, DerivedFromTheExecutableName)
{
    const struct {
        const char* path;
        const char* title;
        const char* exeName;
    } cases[] = {
        {"/usr/bin/PORTCALC.EXE", "Portcalc", "PORTCALC.EXE"},
        {"/opt/myTool.Setup.exe", "mytool", "myTool.Setup.exe"},
        {"/usr/local/bin/portcalc", "portcalc", "portcalc"},
        {"relative/ÜBER.bin", "Über", "ÜBER.bin"},
        {"/x/.hidden", "", ".hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vcl::ApplicationTitleFromPath(c.path), c.title) << c.path;
        EXPECT_EQ(vcl::ExecutableFileName(c.path), c.exeName) << c.path;
    }
}

TEST_F(CalculateClick, AnythingThrownThatIsNoErrorObjectShowsAnEmptyBox)
{
    form->btnNeu->OnClick = [](vcl::TObject*) { throw 42; };
    Click("btnNeu");
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "");
    EXPECT_EQ(recorder.boxes[0].caption, "Portcalc");
}

}  // namespace

namespace {

class BrokenForm : public vcl::TForm {
public:
    BrokenForm() : vcl::TForm("Broken") { throw portcalc::Exception("Fenster kaputt"); }
};

TEST(StartUp, AFormThatCannotBeCreatedIsShownAndTheLoopDoesNotRun)
{
    MessageBoxRecorder recorder;
    vcl::TApplication application("/usr/bin/portcalc", [] { return U'.'; });
    BrokenForm* broken = nullptr;
    application.Guarded([&] { application.CreateForm(broken); });
    application.Run();  // returns at once: there is no main window to show
    EXPECT_EQ(broken, nullptr);
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "Fenster kaputt.");
    EXPECT_EQ(recorder.boxes[0].caption, "portcalc");
}

}  // namespace
