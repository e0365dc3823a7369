// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main window to PNG files, one per language and direction, with
// a worked example calculated in each, so a reviewer can look at the layout:
//   render_window OUTPUT_DIRECTORY

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "form1.h"
#include "startup.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

using namespace portcalc;
using ui::Form1;
using ui::TForm1;

namespace {

struct Shot {
    const char* file;
    void (TForm1::*language)(vcl::TObject*);
    void (TForm1::*direction)(vcl::TObject*);
    const char* third;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_window OUTPUT_DIRECTORY\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qtApplication(argc, argv);
    vcl::SetMessageBoxSink([](const vcl::MessageBoxRequest&) { return vcl::IDOK; });
    vcl::TApplication application("portcalc");
    application.CreateForm(Form1, [] { return U','; });
    Form1->Show();
    // On a dense screen (QT_SCALE_FACTOR=2) the logo is drawn from its
    // double-size picture: 400 x 116 pixels in the logo's 200 x 58.
    if (qtApplication.devicePixelRatio() > 1.0) {
        const QPixmap logo = static_cast<QLabel*>(Form1->imgLogo->Widget())->pixmap();
        if (logo.devicePixelRatio() < 2.0 || logo.width() != 400 || logo.height() != 116) {
            std::fprintf(stderr, "render_window: the logo is not drawn from its double-size picture\n");
            return 1;
        }
    }

    const Shot shots[] = {
        {"window-german-degrees-to-mm.png", &TForm1::N11Click, &TForm1::GradKanal1Click, "190"},
        {"window-german-mm-to-degrees.png", &TForm1::N11Click, &TForm1::KanalGrad1Click, "28,2772663696821"},
        {"window-english-degrees-to-mm.png", &TForm1::N21Click, &TForm1::GradKanal1Click, "190"},
        {"window-english-mm-to-degrees.png", &TForm1::N21Click, &TForm1::KanalGrad1Click, "28,2772663696821"},
    };
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    for (const Shot& shot : shots) {
        (Form1->*shot.language)(nullptr);
        (Form1->*shot.direction)(nullptr);
        Form1->edtHub->SetText("54,5");
        Form1->edtPleul->SetText("110");
        Form1->edtSteuer->SetText(shot.third);
        Form1->edtSquish->SetText("1,2");
        Form1->btnBerechnenClick(nullptr);
        QApplication::processEvents();
        const QString path = out.filePath(QString::fromLatin1(shot.file));
        if (!Form1->Window()->grab().save(path)) {
            std::fprintf(stderr, "render_window: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }

    // The real error box for an entry with a right-to-left override after the
    // number: the words after the quote must read in their order.
    vcl::SetMessageBoxSink({});
    const QString boxPath = out.filePath(QStringLiteral("box-right-to-left-override.png"));
    bool saved = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                saved = box->grab().save(boxPath);
                box->accept();
            }
        }
    });
    Form1->edtHub->SetText("54.5\u202Ekomma");
    vcl::DispatchEvent(Form1->btnBerechnen->OnClick, Form1->btnBerechnen);
    if (!saved) {
        std::fprintf(stderr, "render_window: cannot write %s\n", qPrintable(boxPath));
        return 1;
    }
    std::printf("%s\n", qPrintable(boxPath));
    return 0;
}
