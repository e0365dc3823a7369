#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "errors.h"
#include "form_fixture.h"
#include "scoped_hook.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

using namespace portcalc;
using namespace portcalc::test;

namespace {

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

class BrokenForm : public vcl::TForm {
public:
    BrokenForm() : vcl::TForm("Broken") { throw calc::Exception("Fenster kaputt"); }
};

TEST(StartUp, AFormThatCannotBeCreatedIsShownAndTheLoopDoesNotRun)
{
    MessageBoxRecorder recorder;
    vcl::TApplication application("/usr/bin/portcalc");
    BrokenForm* broken = nullptr;
    application.Guarded([&] { application.CreateForm(broken); });
    application.Run();  // returns at once: there is no main window to show
    EXPECT_EQ(broken, nullptr);
    ASSERT_EQ(recorder.boxes.size(), 1U);
    EXPECT_EQ(recorder.boxes[0].text, "Fenster kaputt.");
    EXPECT_EQ(recorder.boxes[0].caption, "portcalc");
}

}  // namespace

namespace {

// Shows a real Qt box with these flags and reads its modality while it is open.
Qt::WindowModality ModalityOfBox(unsigned flags, bool ownedByApplication)
{
    const calc::ScopedHook<vcl::MessageBoxSink> realBoxes(&vcl::SetMessageBoxSink, vcl::MessageBoxSink{});
    Qt::WindowModality seen = Qt::WindowModal;  // neither of the two expected
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                seen = box->windowModality();
                box->accept();
            }
        }
    });
    vcl::ShowMessageBox({"text", "caption", flags, ownedByApplication});
    return seen;
}

// The math error box has no owner and is task-modal: every window of the
// program waits for it. A box with no owner and without that flag would not.
TEST(MessageBoxes, TaskModalIsHonoured)
{
    EXPECT_EQ(ModalityOfBox(vcl::MB_ICONSTOP | vcl::MB_TASKMODAL, false), Qt::ApplicationModal);
    EXPECT_EQ(ModalityOfBox(vcl::MB_ICONSTOP, false), Qt::NonModal);
    EXPECT_EQ(ModalityOfBox(vcl::MB_ICONINFORMATION, true), Qt::ApplicationModal);
}

}  // namespace
