// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QFile>
#include <QSettings>
#include <QStatusBar>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <nlohmann/json.hpp>

#include "accessible_names.h"
#include "plan_window_fixture.h"
#include "language.h"
#include "number_format.h"
#include "plan_export.h"
#include "plan_window.h"
#include "profile.h"
#include "run_process.h"

using namespace portcalc;
using planwin::PortTableModel;
using test::FileText;
using test::PlanWindowTest;

namespace {

QAction* FindAction(const QWidget& window, const char* text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QString::fromUtf8(text)) {
            return action;
        }
    }
    return nullptr;
}

// The window shows the core's numbers: the same as the command line's JSON.
TEST_F(PlanWindowTest, ShowsWhatTheCommandLineComputes)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const test::ProcessResult r = test::RunProcess(PORTCALC_CLI, {"plan", PORTCALC_EXAMPLE, "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    ASSERT_EQ(window->Table().rowCount(), static_cast<int>(json["ports"].size()));
    auto shown = [](const nlohmann::json& v, int decimals) { return plan::Fixed(v.get<double>(), decimals, U'.'); };
    for (int row = 0; row < window->Table().rowCount(); ++row) {
        const auto& port = json["ports"][static_cast<std::size_t>(row)];
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(row, PortTableModel::ColumnOf(plan::ColumnId::Name)), port["name"].get<std::string>());
        EXPECT_EQ(Cell(row, PortTableModel::ColumnOf(plan::ColumnId::Timing)), shown(port["timing_deg"], 2));
        EXPECT_EQ(Cell(row, PortTableModel::ColumnOf(plan::ColumnId::Edge)), shown(port["edge_mm"], 3));
        EXPECT_EQ(Cell(row, PortTableModel::ColumnOf(plan::ColumnId::Opens)), shown(port["opens_deg"], 2));
        EXPECT_EQ(Cell(row, PortTableModel::ColumnOf(plan::ColumnId::AngleArea)), shown(port["angle_area_mm2deg"], 1));
        EXPECT_EQ(Cell(row, PortTableModel::ColumnOf(plan::ColumnId::Sta)), shown(port["sta_s_per_m"], 6));
    }
    const std::string totals = window->findChild<QLabel*>("totals")->text().toStdString();
    EXPECT_NE(totals.find("Blowdown " + shown(json["blowdown"]["deg"], 2)), std::string::npos) << totals;
    EXPECT_NE(totals.find("Exhaust STA " + shown(json["exhaust"]["sta_s_per_m"], 6)), std::string::npos) << totals;
    EXPECT_FALSE(window->Document().Modified());
}

TEST_F(PlanWindowTest, EditingTheTimingMovesTheEdgeAndUndoRestores)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const plan::Engine engine = window->Document().Plan().engine;
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Timing), QStringLiteral("196")));
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Timing)), "196.00");
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Edge)), plan::Fixed(plan::EdgeForTiming(engine, 196), 3, U'.'));
    EXPECT_TRUE(window->Document().Modified());
    // And the edge the other way.
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Edge), QStringLiteral("28.0")));
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Timing)), plan::Fixed(plan::TimingForEdge(engine, 28.0), 2, U'.'));
    window->Document().Undo();
    window->Document().Undo();
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Timing)), "194.00");
    EXPECT_FALSE(window->Document().Modified());
    window->Document().Redo();
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Timing)), "196.00");
}

// The kind is chosen from a list in the table, with the keyboard as well.
TEST_F(PlanWindowTest, TheKindIsChosenFromAList)
{
    auto* table = window->findChild<QTableView*>("ports");
    const QModelIndex kind = window->Table().index(0, PortTableModel::ColumnOf(plan::ColumnId::Kind));
    table->setCurrentIndex(kind);
    table->edit(kind);
    auto* box = table->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 3);
    box->setCurrentText(QStringLiteral("inlet"));
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();  // the view commits the editor's value queued
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Kind)), "inlet");
    EXPECT_EQ(window->Document().Plan().ports[0].kind, plan::PortKind::Inlet);
}

TEST_F(PlanWindowTest, ARefusedValueChangesNothingAndIsSaid)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const std::string before = plan::ProfileText(window->Document().Plan());
    EXPECT_FALSE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Width), QStringLiteral("0")));
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), "Row 1, Width mm: must be greater than 0");
    EXPECT_FALSE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Timing), QStringLiteral("abc")));
    EXPECT_FALSE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::CornerRadius), QStringLiteral("30")));
    // A count beyond any whole number the plan holds: refused, not converted.
    for (const char* count : {"1e300", "2,5", "2.5", "-3"}) {
        EXPECT_FALSE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Count), QString::fromLatin1(count))) << count;
    }
    // A typed engine value the core refuses: marked, the last valid plan stays.
    QLineEdit* rod = window->EngineField("rod");
    rod->setFocus();
    rod->selectAll();
    QTest::keyClicks(rod, QStringLiteral("20"));
    EXPECT_FALSE(rod->styleSheet().isEmpty());
    EXPECT_EQ(rod->text().toStdString(), "20");
    EXPECT_EQ(plan::ProfileText(window->Document().Plan()), before);
    EXPECT_EQ(window->Document().StepCount(), 0);
}

TEST_F(PlanWindowTest, TypingAnEngineValueRecomputesAsOneUndoStep)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    // Keys reach shortcuts as a user's do only in the active window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* rpm = window->EngineField("rpm");
    rpm->setFocus();
    rpm->selectAll();
    QTest::keyClicks(rpm, QStringLiteral("10000"));
    EXPECT_EQ(window->Document().Plan().engine.rpm, 10000);
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::OpenMs)), plan::Fixed(194.0 / 60.0, 3, U'.'));
    EXPECT_EQ(window->Document().StepCount(), 1);
    // Ctrl+Z in the field undoes the plan's step, not just the field's text:
    // the field never shows a value the plan does not hold.
    QTest::keyClick(rpm, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window->Document().CanUndo());
    EXPECT_EQ(window->Document().Plan().engine.rpm, 12000);
    EXPECT_EQ(rpm->text().toStdString(), "12000");
    QTest::keyClick(rpm, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(window->Document().CanRedo());
    EXPECT_EQ(window->Document().Plan().engine.rpm, 10000);
    EXPECT_EQ(rpm->text().toStdString(), "10000");
    window->Document().Undo();
    EXPECT_EQ(window->Document().Plan().engine.rpm, 12000);
    EXPECT_EQ(rpm->text().toStdString(), "12000");
}

TEST_F(PlanWindowTest, SaveAndOpenRoundTrip)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    ASSERT_TRUE(Edit(2, PortTableModel::ColumnOf(plan::ColumnId::Width), QStringLiteral("15")));
    chosenFile = (folder / "saved.portplan.json").string();
    ASSERT_TRUE(window->SaveAs());
    EXPECT_FALSE(window->Document().Modified());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("saved.portplan.json")));
    planwin::PlanDocument reopened;
    reopened.Open(chosenFile);
    EXPECT_EQ(plan::ProfileText(reopened.Plan()), plan::ProfileText(window->Document().Plan()));
}

// A refused entry still shows what was typed; saving then would write the
// plan's old value under the user's eyes. Save stops and names the entry.
TEST_F(PlanWindowTest, SavingStopsAtARefusedEntryAndNamesIt)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    ASSERT_TRUE(Edit(2, PortTableModel::ColumnOf(plan::ColumnId::Width), QStringLiteral("15")));
    const int width = PortTableModel::ColumnOf(plan::ColumnId::Width);
    EXPECT_FALSE(Edit(1, width, QStringLiteral("0")));
    chosenFile = (folder / "refused.portplan.json").string();
    EXPECT_FALSE(window->SaveAs());
    EXPECT_FALSE(window->Save());
    EXPECT_FALSE(std::filesystem::exists(chosenFile));
    EXPECT_TRUE(window->Document().Modified());
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_EQ(errors[0], "Nothing was saved: in row 2 (Aux exhaust), Width mm shows '0', which the plan refused: "
                         "Row 2, Width mm: must be greater than 0. Type a value it takes, then save.");
    auto* table = window->findChild<QTableView*>(QStringLiteral("ports"));
    EXPECT_EQ(table->currentIndex().row(), 1);
    EXPECT_EQ(table->currentIndex().column(), width);

    // Typed again as a value the plan takes, the save goes through.
    ASSERT_TRUE(Edit(1, width, QStringLiteral("9.5")));
    EXPECT_TRUE(window->SaveAs());
    EXPECT_TRUE(std::filesystem::exists(chosenFile));

    // An engine field marked as refused stops it in the same way.
    QLineEdit* rod = window->EngineField("rod");
    rod->setFocus();
    rod->selectAll();
    QTest::keyClicks(rod, QStringLiteral("20"));
    errors.clear();
    EXPECT_FALSE(window->Save());
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].rfind("Nothing was saved: Con-rod", 0), 0U) << errors[0];
    EXPECT_NE(errors[0].find("'20'"), std::string::npos) << errors[0];
    EXPECT_EQ(window->Document().Plan().engine.rod, 110);
}

TEST_F(PlanWindowTest, RecentFilesNewestFirst)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    chosenFile = (folder / "b.portplan.json").string();
    ASSERT_TRUE(window->SaveAs());
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const QStringList recent = window->RecentFiles();
    ASSERT_EQ(recent.size(), 2);
    EXPECT_EQ(recent[0], QFileInfo(QStringLiteral(PORTCALC_EXAMPLE)).absoluteFilePath());
    EXPECT_EQ(recent[1].toStdString(), chosenFile);
}

TEST_F(PlanWindowTest, ABadFileIsShownAndTheOpenPlanStays)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Timing), QStringLiteral("196")));
    const std::string before = plan::ProfileText(window->Document().Plan());
    const std::string bad = (folder / "bad.portplan.json").string();
    std::ofstream(bad) << R"({"format": "portcalc-plan", "version": 1, "engine": {}, "ports": []})";
    EXPECT_FALSE(window->OpenFile(QString::fromStdString(bad)));
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0], bad + ": engine.bore_mm: is missing");
    EXPECT_EQ(plan::ProfileText(window->Document().Plan()), before);
    EXPECT_TRUE(window->Document().Modified());
}

TEST_F(PlanWindowTest, ClosingWithChangesAsks)
{
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Count), QStringLiteral("2")));
    answer = planwin::UnsavedAnswer::Cancel;
    EXPECT_FALSE(window->close());
    EXPECT_EQ(questions.size(), 1U);
    EXPECT_TRUE(window->isVisible());
    answer = planwin::UnsavedAnswer::Discard;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(questions.size(), 2U);
}

TEST_F(PlanWindowTest, PortsAreAddedDuplicatedMovedAndRemoved)
{
    const int start = window->Table().rowCount();
    auto trigger = [this](const char* text) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text().remove(QLatin1Char('&')) == QLatin1String(text)) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no action " << text;
    };
    trigger("Add port");
    EXPECT_EQ(window->Table().rowCount(), start + 1);
    trigger("Duplicate port");
    EXPECT_EQ(window->Table().rowCount(), start + 2);
    EXPECT_EQ(Cell(start + 1, PortTableModel::ColumnOf(plan::ColumnId::Name)), Cell(start, PortTableModel::ColumnOf(plan::ColumnId::Name)) + " copy");
    trigger("Move up");
    EXPECT_EQ(Cell(start, PortTableModel::ColumnOf(plan::ColumnId::Name)).ends_with(" copy"), true);
    trigger("Remove port");
    EXPECT_EQ(window->Table().rowCount(), start + 1);
    window->Document().Undo();
    EXPECT_EQ(window->Table().rowCount(), start + 2);
}


// Diagrams go out as PNG, SVG and PDF by the same painter code; the table as
// the command line's CSV.
TEST_F(PlanWindowTest, ExportsDiagramsAndTheTable)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const struct {
        planwin::Diagram diagram;
        const char* file;
        std::string starts;
    } exports[] = {
        {planwin::Diagram::TimingCircle, "circle.png", "\x89PNG"},
        {planwin::Diagram::AreaCurve, "area.svg", "<?xml"},
        {planwin::Diagram::AreaCurve, "area.pdf", "%PDF"},
    };
    for (const auto& e : exports) {
        const std::filesystem::path path = folder / e.file;
        EXPECT_EQ(planwin::ExportDiagram(e.diagram, window->Document(), U'.', QString::fromStdString(path.string())), QString());
        EXPECT_EQ(FileText(path).substr(0, e.starts.size()), e.starts) << e.file;
    }
    EXPECT_NE(FileText(folder / "area.svg").find("Open area against crank angle"), std::string::npos);
    EXPECT_FALSE(planwin::ExportDiagram(planwin::Diagram::AreaCurve, window->Document(), U'.',
                                        QString::fromStdString((folder / "area.bmp").string()))
                     .isEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder / "area.bmp"));

    for (const auto paper : {planwin::PaperSize::A4, planwin::PaperSize::Letter}) {
        const std::filesystem::path report = folder / "report.pdf";
        EXPECT_EQ(planwin::ExportReport(window->Document(), U'.', paper, QString::fromStdString(report.string())), QString());
        const std::string pdf = FileText(report);
        EXPECT_EQ(pdf.substr(0, 4), "%PDF");
        // The sheet, the diagrams and the map, on the paper asked for (A4 595 x 842 pt, Letter 612 x 792 pt).
        EXPECT_NE(pdf.find("/Count 3"), std::string::npos);
        EXPECT_NE(pdf.find(paper == planwin::PaperSize::A4 ? "595" : "612"), std::string::npos);
    }

    const std::filesystem::path csv = folder / "table.csv";
    EXPECT_EQ(planwin::ExportCsv(window->Document(), U'.', QString::fromStdString(csv.string())), QString());
    const test::ProcessResult cli =
        test::RunProcess(PORTCALC_CLI, {"plan", PORTCALC_EXAMPLE, "--format", "csv", "--decimal", "."});
    EXPECT_EQ(FileText(csv), cli.out);
}

// The groups of an exported SVG: id → title, and the first path's points.
struct SvgGroup {
    std::string title;
    std::vector<QPointF> pathPoints;
};

std::map<std::string, SvgGroup> SvgGroups(const std::string& svg, bool& wellFormed)
{
    std::map<std::string, SvgGroup> groups;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    std::string current;
    int depth = 0;
    int groupDepth = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QString id = xml.attributes().value(QStringLiteral("id")).toString();
            if (xml.name() == QStringLiteral("g") && !id.isEmpty()) {
                current = id.toStdString();
                groupDepth = depth;
            } else if (!current.empty() && xml.name() == QStringLiteral("title")) {
                groups[current].title = xml.readElementText().toStdString();
                --depth;
            } else if (!current.empty() && xml.name() == QStringLiteral("path") && groups[current].pathPoints.empty()) {
                // "M x y L x y ...": every pair is a point; an arc
                // "M x y A rx ry rotation large sweep x y" from its start to its end.
                const QString d = xml.attributes().value(QStringLiteral("d")).toString();
                const QStringList numbers = d.split(QRegularExpression(QStringLiteral("[^0-9.e+-]+")), Qt::SkipEmptyParts);
                std::vector<QPointF>& points = groups[current].pathPoints;
                if (d.contains(QLatin1Char('A')) && numbers.size() == 9) {
                    points = {{numbers[0].toDouble(), numbers[1].toDouble()}, {numbers[7].toDouble(), numbers[8].toDouble()}};
                } else {
                    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2) {
                        points.emplace_back(numbers[i].toDouble(), numbers[i + 1].toDouble());
                    }
                }
            }
        } else if (xml.isEndElement()) {
            if (depth == groupDepth) {
                current.clear();
                groupDepth = -1;
            }
            --depth;
        }
    }
    wellFormed = !xml.hasError();
    return groups;
}

// Crank angle of a point on the exported circle: TDC at the top, clockwise.
double CrankAngleOf(QPointF point, QPointF centre)
{
    const double deg = std::atan2(point.x() - centre.x(), centre.y() - point.y()) * 180.0 / std::numbers::pi;
    return deg < 0 ? deg + 360 : deg;
}

// The SVG names what it draws; the blowdown arc, read back from its drawn
// path, spans the worked example's 32°, from the exhaust opening the command
// line reports. A port's name is text in a title, never markup.
TEST_F(PlanWindowTest, TheExportedSvgNamesItsArcsAndCurves)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Name), QStringLiteral("Exhaust <main> & \"bridge\"")));
    const std::filesystem::path circle = folder / "circle.svg";
    const std::filesystem::path area = folder / "area.svg";
    ASSERT_EQ(planwin::ExportDiagram(planwin::Diagram::TimingCircle, window->Document(), U'.',
                                     QString::fromStdString(circle.string())),
              QString());
    ASSERT_EQ(planwin::ExportDiagram(planwin::Diagram::AreaCurve, window->Document(), U'.', QString::fromStdString(area.string())),
              QString());

    const test::ProcessResult cli = test::RunProcess(PORTCALC_CLI, {"plan", PORTCALC_EXAMPLE, "--format", "json"});
    const auto figures = nlohmann::json::parse(cli.out);
    const double exhaustOpens = figures["ports"][0]["opens_deg"].get<double>();

    bool wellFormed = false;
    const auto groups = SvgGroups(FileText(circle), wellFormed);
    ASSERT_TRUE(wellFormed);
    ASSERT_TRUE(groups.count("blowdown-arc"));
    const SvgGroup& arc = groups.at("blowdown-arc");
    EXPECT_NE(arc.title.find("32.0°"), std::string::npos) << arc.title;
    ASSERT_GE(arc.pathPoints.size(), 2u);
    const QPointF centre(450, 450);  // the middle of the 900 × 900 picture
    const double from = CrankAngleOf(arc.pathPoints.front(), centre);
    const double to = CrankAngleOf(arc.pathPoints.back(), centre);
    // Points are written to a hundredth of a pixel.
    EXPECT_NEAR(to - from, 32.0, 0.01);
    EXPECT_NEAR(from, exhaustOpens, 0.01);
    for (const char* id : {"crank-circle", "port-1", "port-2", "port-3", "port-4", "port-5"}) {
        EXPECT_TRUE(groups.count(id)) << id;
    }
    EXPECT_EQ(groups.at("port-1").title.rfind("Exhaust port Exhaust <main> & \"bridge\": opens", 0), 0u)
        << groups.at("port-1").title;

    const auto curves = SvgGroups(FileText(area), wellFormed);
    ASSERT_TRUE(wellFormed);
    for (const char* id : {"axes", "blowdown-area", "exhaust-area", "transfer-area", "legend"}) {
        EXPECT_TRUE(curves.count(id)) << id;
    }
}

// A handler that fails is said in a box and the window goes on; the plan is
// unchanged and the next step works.
TEST_F(PlanWindowTest, AFailingHandlerIsShownAndTheWindowGoesOn)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const std::string before = plan::ProfileText(window->Document().Plan());
    QAction* open = FindAction(*window, "&Open…");
    QAction* exportCsv = FindAction(*window, "Table as &CSV…");
    ASSERT_TRUE(open && exportCsv);

    const struct {
        QAction* action;
        std::function<void()> failure;
        std::string said;
    } cases[] = {
        {open, [] { throw std::runtime_error("dialog gone"); }, "The step could not be finished: dialog gone"},
        {exportCsv, [] { throw std::bad_alloc(); }, "Not enough memory to finish the step."},
    };
    for (const auto& c : cases) {
        errors.clear();
        failure = c.failure;
        c.action->trigger();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.said);
        EXPECT_EQ(plan::ProfileText(window->Document().Plan()), before);
    }
    failure = nullptr;
    EXPECT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Timing), QStringLiteral("196")));
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Timing)), "196.00");
}

// The access keys of one menu or one form, in the language in force: each
// letter at most once, so Alt+letter reaches one thing.
std::vector<std::string> RepeatedAccessKeys(const QList<QString>& texts)
{
    std::map<QChar, int> seen;
    std::vector<std::string> repeated;
    for (const QString& text : texts) {
        const qsizetype at = QString(text).replace(QLatin1String("&&"), QLatin1String("__")).indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size() && ++seen[text[at + 1].toLower()] == 2) {
            repeated.push_back(text.toStdString());
        }
    }
    return repeated;
}

// The language is chosen in a menu, said everywhere at once, remembered for
// the next start, and every menu keeps its access keys apart in it.
TEST_F(PlanWindowTest, SpeaksTheChosenLanguageAndRemembersIt)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const struct {
        planwin::LanguageChoice choice;
        const char* fileMenu;
        const char* portHeader;
        const char* exhaust;
        const char* totalsStart;
    } languages[] = {
        {planwin::LanguageChoice::German, "&Datei", "Kanal", "Auslass", "Hubraum"},
        {planwin::LanguageChoice::English, "&File", "Port", "exhaust", "Swept volume"},
    };
    for (const auto& l : languages) {
        window->UseLanguage(l.choice);
        EXPECT_EQ(window->menuBar()->actions().front()->text().toStdString(), l.fileMenu);
        EXPECT_EQ(window->Table().headerData(PortTableModel::ColumnOf(plan::ColumnId::Name), Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
                  l.portHeader);
        EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Kind)), l.exhaust);
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("totals"))->text().toStdString().rfind(l.totalsStart, 0), 0u);
        EXPECT_EQ(planwin::StoredLanguageChoice(), l.choice);

        QList<QString> menus;
        for (QAction* top : window->menuBar()->actions()) {
            menus.push_back(top->text());
            QList<QString> items;
            for (QAction* item : top->menu()->actions()) {
                items.push_back(item->text());
            }
            EXPECT_EQ(RepeatedAccessKeys(items), std::vector<std::string>()) << top->text().toStdString();
        }
        // The menu bar and the engine fields' labels share the window's Alt keys.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->buddy()) {
                menus.push_back(label->text());
            }
        }
        EXPECT_EQ(RepeatedAccessKeys(menus), std::vector<std::string>());
    }
    // A kind typed in the language in force is understood.
    window->UseLanguage(planwin::LanguageChoice::German);
    EXPECT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Kind), QStringLiteral("Überströmer")));
    EXPECT_EQ(window->Document().Plan().ports[0].kind, plan::PortKind::Transfer);
    window->UseLanguage(planwin::LanguageChoice::System);
    EXPECT_EQ(planwin::StoredLanguageChoice(), planwin::LanguageChoice::System);
    // The other tests read the source texts, whatever this machine's language.
    planwin::InstallTranslations(planwin::LanguageChoice::English);
}

// Every German text is there, and keeps the placeholders of its English one:
// a lost %2 would show a wrong number in its place.
TEST(PlanTranslations, EveryTextIsTranslatedWithItsPlaceholders)
{
    QFile file(QStringLiteral(PORTCALC_PLAN_TS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    int messages = 0;
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    auto placeholders = [&](const QString& text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            found.push_back(it.next().captured());
        }
        found.sort();
        return found;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QStringLiteral("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const QString translation = xml.readElementText();
            if (type == QStringLiteral("vanished") || type == QStringLiteral("obsolete")) {
                continue;
            }
            ++messages;
            EXPECT_TRUE(type.isEmpty() && !translation.isEmpty()) << "not translated: " << source.toStdString();
            EXPECT_EQ(placeholders(translation), placeholders(source)) << source.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 100);
}

// A screen reader finds every control of the window by a name, in both
// languages; none is left nameless.
TEST_F(PlanWindowTest, AScreenReaderFindsEveryControlByName)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const struct {
        planwin::LanguageChoice choice;
        std::vector<std::string> names;
    } languages[] = {
        {planwin::LanguageChoice::English,
         {"Bore", "Stroke", "Con-rod", "Deck height", "Engine speed", "Base gasket change", "Ports", "Totals",
          "Timing diagram", "Open area against crank angle"}},
        {planwin::LanguageChoice::German,
         {"Bohrung", "Hub", "Pleuellänge", "Deckhöhe", "Drehzahl", "Fußdichtung ändern", "Kanäle", "Summen",
          "Steuerdiagramm", "Offene Fläche über dem Kurbelwinkel"}},
    };
    for (const auto& l : languages) {
        window->UseLanguage(l.choice);
        const std::vector<test::AccessibleElement> elements = test::AccessibleElements(*window);
        for (const std::string& name : l.names) {
            EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [&](const auto& e) { return e.name == name; }))
                << name;
        }
        for (const test::AccessibleElement& e : elements) {
            EXPECT_FALSE(test::NeedsAName(e.role) && e.name.empty()) << "a nameless control of role " << e.role;
        }
    }
    window->UseLanguage(planwin::LanguageChoice::English);
}

// The totals, the change previewed and the reference figures carry a
// caption as their name; a screen reader must still read their figures.
TEST_F(PlanWindowTest, AScreenReaderReadsTheFiguresBesideTheirCaptions)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    // π/4 · 54² · 54.5 mm³ = 124.817 cm³; the gasket preview for 0.3 mm.
    ASSERT_TRUE(window->Document().Edit(plan::FieldId::GasketChange, std::nullopt, QStringLiteral("0.3"), U'.') ==
                std::nullopt);
    const struct {
        const char* name;
        const char* figures;
    } readable[] = {
        {"Totals", "Swept volume 124.817 cm³"},
        {"Change previewed", "Fit the gasket change"},
        {"Reference figures", "Exhaust"},
    };
    window->ShowPage(planwin::PlanWindow::Page::Reference);
    const std::vector<test::AccessibleElement> elements = test::AccessibleElements(*window);
    for (const auto& r : readable) {
        const auto found = std::find_if(elements.begin(), elements.end(), [&](const auto& e) { return e.name == r.name; });
        ASSERT_NE(found, elements.end()) << r.name;
        EXPECT_NE(found->description.find(r.figures), std::string::npos) << r.name << ": " << found->description;
    }
}

}  // namespace
