// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "form_fixture.h"

using namespace portcalc;
using namespace portcalc::test;

namespace {

// Compares the form's widgets with literal design values: positions, captions, fonts, colours, tab
// order, menus and the logo's pixels. The tests reach widgets through the fixture's Find by object
// name, or through the members of form, and print that name when a row fails. Most only read the
// state the form starts in; the later ones send keys, click, resize or calculate first and then
// look again. GoogleTest builds a new fixture object for each test, so no test here builds on what
// another one did.
struct Placement {
    const char* name;
    int left, top, width, height;  // width and height 0: a label, sized by its text
    const char* caption;
};

// Coordinates are relative to the parent widget, as QWidget::x and y report them. The two radio
// buttons are therefore measured inside rg: rd1 at 8, 16 in a box at 352, 104 stands at 360, 120
// in the box's own parent.
const Placement kPlacements[] = {
    {"lblTop", 40, 8, 0, 0, "Umrechnung Steuerzeit (in °) in Kanalöffnung (in mm n. OT)"},
    {"lblHub", 160, 56, 0, 0, "Hub in mm"},
    {"lblPleul", 128, 88, 0, 0, "Pleullänge in mm"},
    {"lblX", 144, 120, 0, 0, "Steuerzeit in °"},
    {"imgLogo", 144, 272, 201, 73, ""},
    {"lblSquish", 64, 152, 0, 0, "Quetschspalte in mm (optional)"},
    {"lblErgebnis", 224, 192, 0, 0, ""},
    {"lblY", 64, 192, 0, 0, "Ergebnis in mm ="},
    {"edtHub", 224, 48, 121, 21, ""},
    {"edtPleul", 224, 80, 121, 21, ""},
    {"edtSteuer", 224, 112, 121, 21, ""},
    {"btnBerechnen", 40, 232, 129, 25, "Berechnen"},
    {"btnNeu", 184, 232, 121, 25, "Neu"},
    {"btnEnde", 320, 232, 121, 25, "Ende"},
    {"edtSquish", 224, 144, 121, 21, ""},
    {"rg", 352, 104, 105, 65, "QS mitberechnen?"},
    {"rd1", 8, 16, 90, 17, "Ja"},
    {"rd2", 8, 40, 90, 17, "Nein"},
};

// Tries one Qt base class after another, since each keeps its text under a different getter.
// QAbstractButton covers push and radio buttons alike. A widget of another kind gives an empty
// string, which matches a row whose caption is "". The text comes back as UTF-8, so captions with
// ° or ö compare byte for byte with the literals.
std::string ShownText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text().toStdString();
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        return box->title().toStdString();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text().toStdString();
    }
    return {};
}

using WindowLayout = FormTest;

TEST_F(WindowLayout, ControlsStandWhereDesignedWithTheirCaptions)
{
    for (const Placement& p : kPlacements) {
        QWidget* w = Find(p.name);
        // ASSERT rather than EXPECT: the lines below dereference w, so a missing widget must end
        // the test here.
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->x(), p.left) << p.name;
        EXPECT_EQ(w->y(), p.top) << p.name;
        // A label's size follows from the font metrics of the machine, so only its position is
        // compared.
        if (p.width != 0) {
            EXPECT_EQ(w->width(), p.width) << p.name;
            EXPECT_EQ(w->height(), p.height) << p.name;
        }
        EXPECT_EQ(ShownText(w), p.caption) << p.name;
        // isVisible is true only when the parents are shown too, so this needs a window that is
        // already on display.
        EXPECT_TRUE(w->isVisible()) << p.name;
    }
    EXPECT_EQ(Find("rd1")->parentWidget(), Find("rg"));
    EXPECT_TRUE(form->rd1->Checked());
    EXPECT_FALSE(form->rd2->Checked());
}

TEST_F(WindowLayout, AllComponentsExistUnderTheirNamesAndKinds)
{
    const std::vector<std::pair<const char*, const char*>> kinds = {
        {"lblTop", "TLabel"},        {"lblHub", "TLabel"},          {"edtHub", "TEdit"},
        {"lblPleul", "TLabel"},      {"edtPleul", "TEdit"},         {"lblX", "TLabel"},
        {"lblSquish", "TLabel"},     {"edtSteuer", "TEdit"},        {"edtSquish", "TEdit"},
        {"btnBerechnen", "TButton"}, {"btnNeu", "TButton"},         {"btnEnde", "TButton"},
        {"imgLogo", "TImage"},       {"MainMenu1", "TMainMenu"},    {"Sprachwahl", "TMenuItem"},
        {"N11", "TMenuItem"},        {"N21", "TMenuItem"},          {"HelpHilfe1", "TMenuItem"},
        {"Abbreviations1", "TMenuItem"}, {"Abbreviations2", "TMenuItem"}, {"Tool1", "TMenuItem"},
        {"GradKanal1", "TMenuItem"}, {"KanalGrad1", "TMenuItem"},   {"rd1", "TRadioButton"},
        {"rd2", "TRadioButton"},     {"rg", "TGroupBox"},           {"lblErgebnis", "TLabel"},
        {"lblY", "TLabel"},
    };
    // The two counts and the lookups work together: 28 different names are each found among
    // exactly 28 components, which leaves no room for an extra one. A component added to the form
    // needs a row here and both counts raised.
    ASSERT_EQ(kinds.size(), 28U);
    EXPECT_EQ(form->Components().size(), 28U);
    for (const auto& [name, kind] : kinds) {
        vcl::TComponent* c = form->FindComponent(name);
        ASSERT_NE(c, nullptr) << name;
        // Copied into a std::string so that == compares characters; two const char* would compare
        // addresses.
        const std::string k = kind;
        // dynamic_cast also accepts a class derived from the expected one. A kind string not
        // listed here matches nothing and fails the row.
        const bool matches = (k == "TLabel" && dynamic_cast<vcl::TLabel*>(c)) ||
                             (k == "TEdit" && dynamic_cast<vcl::TEdit*>(c)) ||
                             (k == "TButton" && dynamic_cast<vcl::TButton*>(c)) ||
                             (k == "TImage" && dynamic_cast<vcl::TImage*>(c)) ||
                             (k == "TMainMenu" && dynamic_cast<vcl::TMainMenu*>(c)) ||
                             (k == "TMenuItem" && dynamic_cast<vcl::TMenuItem*>(c)) ||
                             (k == "TRadioButton" && dynamic_cast<vcl::TRadioButton*>(c)) ||
                             (k == "TGroupBox" && dynamic_cast<vcl::TGroupBox*>(c));
        EXPECT_TRUE(matches) << name << " is no " << kind;
    }
    // The form's public members must point to the same objects that the lookup by name returns.
    EXPECT_EQ(form->lblTop, form->FindComponent("lblTop"));
    EXPECT_EQ(form->lblY, form->FindComponent("lblY"));
}

TEST_F(WindowLayout, WindowTitleColourAndSize)
{
    QMainWindow* window = form->Window();
    EXPECT_EQ(window->windowTitle().toStdString(), "Velmarit (Version 2.0)   -  by Dravelo");
    EXPECT_EQ(window->objectName(), "Form1");
    // width() and height() leave out the window frame, so the values compared are 475 and 379.
    EXPECT_EQ(window->width(), 483 - 8);
    EXPECT_EQ(window->height(), 406 - 27);
    QWidget* client = Find("ClientArea");
    EXPECT_EQ(client->palette().color(QPalette::Window), QColor(Qt::black));
    // The designed client area holds every control without scrolling.
    auto* scroll = window->findChild<QScrollArea*>("AutoScroll");
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
}

TEST_F(WindowLayout, FontsAreSansSerifAtTheDesignedPixelHeights)
{
    const struct {
        const char* name;
        int pixels;
        bool bold, underline;
        QColor color;
    } fonts[] = {
        {"lblTop", 13, true, true, Qt::white},     {"lblHub", 11, false, false, Qt::white},
        {"lblY", 16, true, false, Qt::white},      {"lblErgebnis", 16, true, false, Qt::white},
        {"edtHub", 11, false, false, Qt::black},   {"btnBerechnen", 11, true, false, Qt::black},
        {"rg", 11, false, false, Qt::white},       {"rd1", 11, false, false, Qt::white},
    };
    for (const auto& f : fonts) {
        QWidget* w = Find(f.name);
        // QFontInfo describes the font the system actually matched, while w->font() is only the
        // request. Size and weight are checked on the match, the underline on the request.
        const QFontInfo info(w->font());
        EXPECT_EQ(info.pixelSize(), f.pixels) << f.name;
        EXPECT_EQ(info.bold(), f.bold) << f.name;
        EXPECT_EQ(w->font().underline(), f.underline) << f.name;
        EXPECT_EQ(info.styleHint() == QFont::Serif, false) << f.name;
        // Each kind of widget paints its text from a different palette role. rd1 is a
        // QRadioButton, not a QPushButton, so it falls through to WindowText like the labels and
        // the group box.
        const QPalette::ColorRole role = qobject_cast<QLineEdit*>(w)       ? QPalette::Text
                                         : qobject_cast<QPushButton*>(w) ? QPalette::ButtonText
                                                                         : QPalette::WindowText;
        EXPECT_EQ(w->palette().color(role), f.color) << f.name;
    }
    EXPECT_EQ(Find("edtHub")->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(WindowLayout, FieldCaptionsEndBeforeTheEntryColumn)
{
    for (const char* name : {"lblHub", "lblPleul", "lblX", "lblSquish", "lblY"}) {
        QWidget* w = Find(name);
        // 224 is the left edge of the edit fields and of lblErgebnis. x + width is the first
        // column past the label, so lblPleul at 128 may be at most 95 pixels wide.
        EXPECT_LT(w->x() + w->width(), 224) << name;
        // Keeps a label without any width from passing the check above.
        EXPECT_GT(w->width(), 0) << name;
    }
}

TEST_F(WindowLayout, TabOrderVisitsEntriesThenOptionThenButtons)
{
    std::vector<std::string> visited;
    QWidget* w = Find("edtHub");
    for (int i = 0; i < 8; ++i) {
        visited.push_back(w->objectName().toStdString());
        // The focus chain also holds widgets that Tab skips, such as labels, so the walk goes on
        // to the next visible one that accepts Tab. The chain knows nothing of radio groups: rd2
        // stays out of the expected list only if its own policy lacks TabFocus.
        do {
            w = w->nextInFocusChain();
        } while ((w->focusPolicy() & Qt::TabFocus) == 0 || !w->isVisible());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"edtHub", "edtPleul", "edtSteuer", "edtSquish", "rd1",
                                                 "btnBerechnen", "btnNeu", "btnEnde"}));
    // The loop advances once more after recording the eighth name, so w is now the ninth stop.
    EXPECT_EQ(w->objectName(), "edtHub");  // and round again
    // Walking the chain moves no focus, so this is where the form itself put it at the start.
    EXPECT_EQ(QApplication::focusWidget(), Find("edtHub"));
}

TEST_F(WindowLayout, MenuHasThreeMenusWithoutShortcutsOrChecks)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Tool", {"°   ->   mm", "mm   ->   °"}},
        {"Sprache (Language)", {"Deutsch", "English"}},
        {"Hilfe (Help)", {"Deutsch", "English"}},
    };
    const QList<QAction*> menus = form->Window()->menuBar()->actions();
    // The sizes are asserted here and for the items below because the loops index the expected
    // table with the same counters.
    ASSERT_EQ(menus.size(), 3);
    for (qsizetype i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i]->text().toStdString(), expected[static_cast<std::size_t>(i)].first);
        const QList<QAction*> items = menus[i]->menu()->actions();
        ASSERT_EQ(items.size(), 2);
        for (qsizetype j = 0; j < items.size(); ++j) {
            EXPECT_EQ(items[j]->text().toStdString(), expected[static_cast<std::size_t>(i)].second[static_cast<std::size_t>(j)]);
            EXPECT_TRUE(items[j]->shortcut().isEmpty());
            EXPECT_FALSE(items[j]->isCheckable());
        }
    }
}

TEST_F(WindowLayout, LogoIsDrawnUnscaledAtTheTopLeftOfItsBox)
{
    const QImage& logo = form->imgLogo->Picture();
    EXPECT_EQ(logo.size(), QSize(200, 58));
    const QImage shown = Find("imgLogo")->grab().toImage();
    // grab() returns device pixels, so this equality holds at a device pixel ratio of 1.
    EXPECT_EQ(shown.size(), QSize(201, 73));
    // Below and right of the picture, the window's black.
    EXPECT_EQ(shown.pixelColor(200, 70), QColor(Qt::black));
    // The box is one column wider and 15 rows taller than the picture. The point 200, 70 lies
    // outside in both directions, 100, 65 only below; a picture stretched to the box would reach
    // both.
    EXPECT_EQ(shown.pixelColor(100, 65), QColor(Qt::black));
    // The picture itself has light pixels.
    int light = 0;
    for (int y = 0; y < 58; ++y) {
        for (int x = 0; x < 200; ++x) {
            light += shown.pixelColor(x, y).lightness() > 128 ? 1 : 0;
        }
    }
    // More than 200 of the picture's 11,600 pixels must be light, so a box left entirely black
    // fails although the two black points above pass.
    EXPECT_GT(light, 200);
}

TEST_F(WindowLayout, EnterDoesNotCalculateAndEscapeDoesNotClose)
{
    // All four fields are filled with the values that the last test calculates with, so an empty
    // result afterwards means that Return started nothing, not that input was lacking.
    form->edtHub->SetText("54,5");
    form->edtPleul->SetText("110");
    form->edtSteuer->SetText("190");
    form->edtSquish->SetText("1,2");
    QTest::keyClick(Find("edtSteuer"), Qt::Key_Return);
    QTest::keyClick(Find("edtSteuer"), Qt::Key_Escape);
    EXPECT_EQ(form->lblErgebnis->Caption(), "");
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_TRUE(form->Window()->isVisible());
}

TEST_F(WindowLayout, RadioButtonsExcludeEachOther)
{
    // rd1 is checked at the start, so rd2 has to be clicked first for the click to change
    // anything.
    ClickRadio("rd2");
    EXPECT_TRUE(form->rd2->Checked());
    EXPECT_FALSE(form->rd1->Checked());
    ClickRadio("rd1");
    EXPECT_TRUE(form->rd1->Checked());
    EXPECT_FALSE(form->rd2->Checked());
}

TEST_F(WindowLayout, ShrinkingTheWindowBringsScrollBarsAndMovesNothing)
{
    auto* scroll = form->Window()->findChild<QScrollArea*>("AutoScroll");
    form->Window()->resize(200, 150);
    // Scroll bars follow a resize through layout events, which have to be processed before their
    // visibility is read.
    QApplication::processEvents();
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    // The button reaches to 441 across and 257 down, beyond a 200 by 150 window, yet keeps its
    // place in its parent: the content is scrolled, not laid out anew.
    EXPECT_EQ(Find("btnEnde")->geometry(), QRect(320, 232, 121, 25));
    form->Window()->resize(900, 700);
    QApplication::processEvents();
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(Find("btnEnde")->geometry(), QRect(320, 232, 121, 25));
}

TEST_F(WindowLayout, ALongResultGrowsToTheRight)
{
    Calculate("54,5", "110", "190", "1,2");
    QWidget* result = Find("lblErgebnis");
    EXPECT_EQ(result->x(), 224);
    const int shortWidth = result->width();
    form->lblErgebnis->SetCaption("1,79769313486232E308 and more text");
    // No events are processed after SetCaption, so the label must have resized by the time the
    // call returns, with its left edge fixed at 224.
    EXPECT_EQ(result->x(), 224);
    EXPECT_GT(result->width(), shortWidth);
}

}  // namespace
