// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLocale>
#include <QCoreApplication>
#include <filesystem>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "number_text.h"
#include "plan_window_fixture.h"
#include "profile.h"

// The port table entered with the keyboard alone, as a spreadsheet is.

using namespace portcalc;
using planwin::PortTableModel;
using test::ActionNamed;
using test::PlanWindowTest;

namespace {

class PlanKeyboardTest : public PlanWindowTest {
protected:
    QTableView* View() const { return window->findChild<QTableView*>(QStringLiteral("ports")); }
    // Keys go where a user's go: each to whatever has the focus then (the
    // first key of a cell opens its editor, the rest go into it).
    void Keys(const QString& text)
    {
        for (const QChar c : text) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
    }
    // The delegate commits on Enter through the event loop, as it does for a user.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
};

struct TypedPort {
    const char* name;
    const char* kindKey;  // the first letter chooses from the list
    const char* timing;
    const char* width;
    const char* radius;
};

// Three ports of five values each, typed with Tab between cells and Enter at
// the end; the plan that results is the one typed, and undo takes every step
// back to the plan it started from.
TEST_F(PlanKeyboardTest, ThreePortsTypedWithTabAndEnter)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const std::string start = plan::ProfileText(window->Document().Plan());
    View()->setFocus();
    View()->setCurrentIndex(window->Table().index(0, PortTableModel::ColumnOf(plan::ColumnId::Name)));
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(window->Table().rowCount(), 3);
    // Into the table from the last engine field, as a user does: Tab. The
    // first key typed there edits the first cell.
    window->EngineField("gasket")->setFocus();
    View()->setCurrentIndex({});
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), View());

    const TypedPort typed[] = {
        {"Exhaust", "e", "194", "38", "6"},
        {"Transfer A", "t", "130", "14", "2"},
        {"Boost", "t", "128", "16", "3"},
    };
    for (const TypedPort& port : typed) {
        Keys(QString::fromUtf8(port.name));
        Key(Qt::Key_Tab);
        Keys(QString::fromUtf8(port.kindKey));
        Key(Qt::Key_Tab);
        Keys(QString::fromUtf8(port.timing));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);  // the edge follows from the timing
        Keys(QString::fromUtf8(port.width));
        Key(Qt::Key_Tab);
        Keys(QString::fromUtf8(port.radius));
        // Count, lower edge, wanted timing, place, lower radius, bridge and
        // upsweep stay as they are; on to the next row.
        for (int i = 0; i < 8; ++i) {
            Key(Qt::Key_Tab);
        }
    }
    Key(Qt::Key_Escape);
    const plan::Plan& p = window->Document().Plan();
    ASSERT_EQ(p.ports.size(), 3U) << window->statusBar()->currentMessage().toStdString();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.ports[i].name, typed[i].name);
        EXPECT_EQ(p.ports[i].kind, typed[i].kindKey[0] == 'e' ? plan::PortKind::Exhaust : plan::PortKind::Transfer);
        EXPECT_EQ(p.ports[i].edge.given, plan::UpperEdge::Given::Timing);
        EXPECT_EQ(p.ports[i].edge.value, std::stod(typed[i].timing));
        EXPECT_EQ(p.ports[i].width, std::stod(typed[i].width));
        EXPECT_EQ(p.ports[i].cornerRadius, std::stod(typed[i].radius));
    }
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty()) << window->statusBar()->currentMessage().toStdString();
    while (window->Document().CanUndo()) {
        window->Document().Undo();
    }
    EXPECT_EQ(plan::ProfileText(window->Document().Plan()), start);
}

// Enter commits and goes down; a refused value stays in its cell, marked,
// with the reason, and the plan keeps its last sound value.
TEST_F(PlanKeyboardTest, EnterGoesDownAndARefusalStaysInItsCell)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    View()->setFocus();
    View()->setCurrentIndex(window->Table().index(0, PortTableModel::ColumnOf(plan::ColumnId::Width)));
    Keys(QStringLiteral("40"));
    Key(Qt::Key_Return);
    EXPECT_EQ(window->Document().Plan().ports[0].width, 40);
    EXPECT_EQ(View()->currentIndex(), window->Table().index(1, PortTableModel::ColumnOf(plan::ColumnId::Width)));
    Keys(QStringLiteral("0"));
    Key(Qt::Key_Return);
    EXPECT_EQ(window->Document().Plan().ports[1].width, 9);
    const QModelIndex refused = window->Table().index(1, PortTableModel::ColumnOf(plan::ColumnId::Width));
    EXPECT_EQ(refused.data().toString().toStdString(), "0");
    EXPECT_EQ(refused.data(Qt::ToolTipRole).toString().toStdString(), "Row 2, Width mm: must be greater than 0");
    // The decimal separator in force is the only one: a point where it is a comma is refused and said so.
    View()->setCurrentIndex(refused);
    Keys(QStringLiteral("9"));
    Key(Qt::Key_Return);
    EXPECT_EQ(refused.data().toString().toStdString(), "9.00");
    EXPECT_FALSE(refused.data(Qt::ToolTipRole).isValid());
}

// The separator in force is read for every number shown and typed: a change
// of the regional settings shows every figure anew; where it is ',' a '.'
// is refused, and the cell says why (there is one reading for every field).
TEST(PlanWindowSeparator, FollowsTheRegionalSettingsAndReadsOnlyTheSeparatorInForce)
{
    calc::DecimalSeparator separator = U'.';
    planwin::Prompts prompts;
    prompts.showError = [](QWidget*, const QString& text) { ADD_FAILURE() << text.toStdString(); };
    planwin::PlanWindow window([&separator] { return separator; }, prompts);
    ASSERT_TRUE(window.OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const QModelIndex width = window.Table().index(0, PortTableModel::ColumnOf(plan::ColumnId::Width));
    EXPECT_EQ(width.data().toString().toStdString(), "38.00");
    separator = U',';
    window.SeparatorChanged();
    EXPECT_EQ(width.data().toString().toStdString(), "38,00");
    EXPECT_EQ(window.EngineField("stroke")->text().toStdString(), "54,5");
    EXPECT_FALSE(window.Table().setData(width, QStringLiteral("39.5"), Qt::EditRole));
    EXPECT_EQ(width.data(Qt::ToolTipRole).toString().toStdString(),
              "'\u206839.5\u2069' is not a number (the decimal separator is ',').");
    EXPECT_TRUE(window.Table().setData(width, QStringLiteral("39,5"), Qt::EditRole));
    EXPECT_EQ(window.Document().Plan().ports[0].width, 39.5);
}

// Exports offer a name from the plan's, and a name typed without a suffix
// gets the format's; the Help menu holds the guide and About.
TEST_F(PlanKeyboardTest, ExportNamesAndHelp)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    chosenFile = (folder / "stock-report").string();
    QAction* report = ActionNamed(*window, "Shop sheet (PDF, A4)…");
    ASSERT_NE(report, nullptr);
    // Printing is a key away: the sheet (on the regional paper) and the map.
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    EXPECT_EQ(ActionNamed(*window, letter ? "Shop sheet (PDF, Letter)…" : "Shop sheet (PDF, A4)…")->shortcut(),
              QKeySequence(QKeySequence::Print));
    EXPECT_EQ(ActionNamed(*window, "Port map (1:1)…")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    report->trigger();
    EXPECT_EQ(suggestions.back(), "RS125 race-report.pdf");
    EXPECT_TRUE(std::filesystem::exists(folder / "stock-report.pdf"));
    EXPECT_FALSE(std::filesystem::exists(folder / "stock-report"));
    chosenFile = (folder / "circle.SVG").string();
    ActionNamed(*window, "Timing diagram…")->trigger();
    EXPECT_EQ(suggestions.back(), "RS125 race-timing.png");
    EXPECT_TRUE(std::filesystem::exists(folder / "circle.SVG"));
    chosenFile = (folder / "marking").string();
    ActionNamed(*window, "Port map (1:1)…")->trigger();
    EXPECT_EQ(suggestions.back(), "RS125 race-map.pdf");
    EXPECT_TRUE(std::filesystem::exists(folder / "marking.pdf"));
    EXPECT_TRUE(errors.empty()) << errors.front();

    ActionNamed(*window, "Guide")->trigger();
    ActionNamed(*window, "About portcalc-plan")->trigger();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_NE(texts[0].find("negative moves the edge up, metal comes off"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("portcalc-plan " PORTCALC_VERSION_TEXT), std::string::npos) << texts[1];
    EXPECT_NE(texts[1].find("GNU General Public License, version 3 or later"), std::string::npos);
    EXPECT_EQ(ActionNamed(*window, "Save As…")->shortcut(), QKeySequence(QKeySequence::SaveAs));
}

// Ports added, moved and removed with the keys, then each step undone and
// redone: the table has the plan's rows, numbered from 1; the port a step
// added or moved is the current row, and after an undo the current row is
// still one of the table's.
TEST_F(PlanKeyboardTest, UndoingARowStepPutsTheRowsBack)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTableView* view = View();
    view->setFocus();
    view->setCurrentIndex(window->Table().index(1, PortTableModel::ColumnOf(plan::ColumnId::Name)));
    const auto names = [this] {
        std::vector<std::string> shown;
        for (int r = 0; r < window->Table().rowCount(); ++r) {
            EXPECT_EQ(window->Table().headerData(r, Qt::Vertical, Qt::DisplayRole).toInt(), r + 1);
            shown.push_back(Cell(r, PortTableModel::ColumnOf(plan::ColumnId::Name)));
        }
        return shown;
    };
    const std::vector<std::string> start = names();
    Key(Qt::Key_Plus, Qt::ControlModifier);  // below row 2
    EXPECT_EQ(names()[2], "Port 6");
    EXPECT_EQ(view->currentIndex().row(), 2);
    Key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(names()[1], "Port 6");
    EXPECT_EQ(view->currentIndex().row(), 1);
    view->setCurrentIndex(window->Table().index(0, PortTableModel::ColumnOf(plan::ColumnId::Name)));
    // Delete alone clears a cell, never the port: a name is needed, so it is refused and nothing changes.
    Key(Qt::Key_Delete);
    EXPECT_EQ(window->Table().rowCount(), 6);
    EXPECT_EQ(window->Document().Plan().ports[0].name, "Exhaust");
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(names().front(), "Port 6");
    EXPECT_EQ(window->Table().rowCount(), 5);

    const struct {
        bool redo;
        std::vector<std::string> rows;
    } steps[] = {
        {false, {"Exhaust", "Port 6", "Aux exhaust", "Transfer A", "Transfer B", "Boost"}},
        {false, {"Exhaust", "Aux exhaust", "Port 6", "Transfer A", "Transfer B", "Boost"}},
        {false, start},
        {true, {"Exhaust", "Aux exhaust", "Port 6", "Transfer A", "Transfer B", "Boost"}},
    };
    for (const auto& step : steps) {
        Key(Qt::Key_Z, step.redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        EXPECT_EQ(names(), step.rows);
        EXPECT_EQ(window->Table().rowCount(), static_cast<int>(window->Document().Plan().ports.size()));
        EXPECT_LT(view->currentIndex().row(), window->Table().rowCount());
    }
}

}  // namespace

namespace {

// In the Kind list Alt+Down opens the list, as in any list; it does not move
// the port's row (the window's Move down has the same keys).
// Delete on a cell clears that cell, as one undo step; the port stays.
TEST_F(PlanKeyboardTest, DeleteClearsTheCellAndUndoBringsItBack)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTableView* view = View();
    view->setFocus();
    const QModelIndex wanted = window->Table().index(0, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming));
    ASSERT_TRUE(window->Table().setData(wanted, QStringLiteral("196"), Qt::EditRole));
    ASSERT_EQ(window->Document().Plan().ports[0].wantedTiming, 196.0);
    view->setCurrentIndex(wanted);
    Key(Qt::Key_Delete);
    EXPECT_EQ(window->Table().rowCount(), 5);
    EXPECT_FALSE(window->Document().Plan().ports[0].wantedTiming);
    EXPECT_EQ(window->Table().data(wanted, Qt::DisplayRole).toString(), QString());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Document().Plan().ports[0].wantedTiming, 196.0);
}

TEST_F(PlanKeyboardTest, AltDownInTheKindEditorOpensItsList)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    View()->setFocus();
    View()->setCurrentIndex(window->Table().index(0, PortTableModel::ColumnOf(plan::ColumnId::Kind)));
    Key(Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    const std::size_t steps = window->Document().StepCount();
    Key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(list->view()->isVisible());
    EXPECT_EQ(window->Document().StepCount(), steps);
    EXPECT_EQ(window->Document().Plan().ports[0].name, "Exhaust");
    list->hidePopup();

    // Out of the editor, Alt+Down moves the row, as the menu says.
    Key(Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), View());
    Key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(window->Document().Plan().ports[1].name, "Exhaust");
}

}  // namespace

namespace {

// The row is highlighted as a whole; the current cell, where typing goes,
// has a frame of its own that the other cells of the row lack.
TEST_F(PlanKeyboardTest, TheCurrentCellShowsWithinItsRow)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const int width = PortTableModel::ColumnOf(plan::ColumnId::Width);
    View()->setFocus();
    View()->setCurrentIndex(window->Table().index(1, width));
    ASSERT_TRUE(View()->selectionModel()->isRowSelected(1, {}));
    const QImage shown = View()->viewport()->grab().toImage();
    const QColor frame = View()->palette().color(QPalette::HighlightedText);
    auto leftEdge = [&](int column) {
        const QRect cell = View()->visualRect(window->Table().index(1, column));
        return shown.pixelColor(shown.devicePixelRatio() * QPoint(cell.left(), cell.center().y()).toPointF().toPoint());
    };
    EXPECT_EQ(leftEdge(width), frame);
    EXPECT_NE(leftEdge(width + 1), frame);
    EXPECT_NE(leftEdge(width - 1), frame);
}

}  // namespace
