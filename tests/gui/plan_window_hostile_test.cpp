// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plan_export.h"
#include "plan_window_fixture.h"
#include "profile.h"
#include "run_process.h"

// Files, names and disks a user can be sent or run into, in the plan window.

using namespace portcalc;
using test::ActionNamed;
using test::FileText;
using test::PlanWindowTest;
using planwin::PortTableModel;

namespace {

const std::string kEngine = R"({"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000})";

std::string Profile(const std::string& engine, const std::string& ports)
{
    return R"({"format": "portcalc-plan", "version": 1, "name": "H", "engine": )" + engine + R"(, "ports": )" + ports +
           "}";
}

void Trigger(QWidget& window, const char* text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text().remove(QLatin1Char('&')) == QLatin1String(text)) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no action " << text;
}

// Each file is refused with its reason in a box; the window keeps the plan
// it had and goes on.
TEST_F(PlanWindowTest, HostileFilesAreRefusedAndThePlanStays)
{
    const std::string before = plan::ProfileText(window->Document().Plan());
    const std::string fifo = (folder / "fifo.portplan.json").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string many = "[";
    for (int i = 0; i < 1000; ++i) {
        many += (i ? "," : "") + std::string(R"({"name":"P)") + std::to_string(i) +
                R"(","kind":"transfer","timing_deg":130,"width_mm":10})";
    }
    const struct {
        const char* file;
        std::string text;
        std::string says;  // after the path
    } cases[] = {
        {"huge.portplan.json", Profile(R"({"bore_mm": 1e400})", "[]"), ":1:78: engine.bore_mm: the number is too large"},
        {"twice.portplan.json", Profile(R"({"rpm": 1, "rpm": 2})", "[]"), ": engine.rpm: given twice"},
        {"rod.portplan.json",
         Profile(R"({"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 1e308, "deck_mm": 1.2, "rpm": 12000})",
                 R"([{"name": "E", "kind": "exhaust", "timing_deg": 194, "width_mm": 38}])"),
         ": engine.rod_mm: must be at most 1000 × stroke_mm"},
        {"many.portplan.json", Profile(kEngine, many + "]"), ": ports: must hold at most 200 items"},
        {"fifo.portplan.json", "", ": is not a regular file"},
    };
    for (const auto& c : cases) {
        const std::string path = (folder / c.file).string();
        if (!c.text.empty()) {
            std::ofstream(path) << c.text;
        }
        errors.clear();
        EXPECT_FALSE(window->OpenFile(QString::fromStdString(path))) << c.file;
        ASSERT_EQ(errors.size(), 1U) << c.file;
        EXPECT_EQ(errors[0], path + c.says);
        EXPECT_EQ(plan::ProfileText(window->Document().Plan()), before);
    }
}

// The program itself, given such a file to open, starts with its own plan.
TEST(PlanWindowProgram, StartsWithABadFileAndSaysWhy)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "portcalc-start-huge.portplan.json";
    std::ofstream(file) << Profile(R"({"bore_mm": 1e400})", "[]");
    const std::string program = PORTCALC_PLAN;
    // The box waits for a click; the process must still be running then, not aborted.
    const auto r = portcalc::test::RunProcess("/usr/bin/timeout", {"-s", "TERM", "3", program, file.string()},
                                              {{"QT_QPA_PLATFORM", "offscreen"}});
    std::filesystem::remove(file);
    EXPECT_EQ(r.exitCode, 124) << r.err;  // timed out waiting in the box: no abort
}

// A rename clash is said of the row renamed; rows count from 1 as the table
// shows them; a copy of a copy gets a name of its own; the count's bounds
// and a number that is none are said in the window's language.
TEST_F(PlanWindowTest, MessagesSayWhatIsWrongWithWhatTheUserGave)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    EXPECT_TRUE(window->Document().StepCount() == 0);
    EXPECT_FALSE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Name), QStringLiteral("Boost")));
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), "Row 1, Port: '\u2068Boost\u2069' is already the name of row 5");
    EXPECT_FALSE(Edit(2, PortTableModel::ColumnOf(plan::ColumnId::Count), QStringLiteral("3e9")));
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
              "Row 3, Count: must be a whole number from 1 to 1000");
    const QString pasted = QString(200, QLatin1Char('9')) + QStringLiteral("x");
    EXPECT_FALSE(Edit(2, PortTableModel::ColumnOf(plan::ColumnId::Width), pasted));
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
              "'\u2068" + std::string(60, '9') + "…\u2069' is not a number (the decimal separator is '.').");

    window->Table().setData(window->Table().index(0, 0), QStringLiteral("Exhaust"), Qt::EditRole);
    QTableView* view = window->findChild<QTableView*>(QStringLiteral("ports"));
    view->setCurrentIndex(window->Table().index(0, PortTableModel::ColumnOf(plan::ColumnId::Name)));
    Trigger(*window, "Duplicate port");
    view->setCurrentIndex(window->Table().index(0, PortTableModel::ColumnOf(plan::ColumnId::Name)));
    Trigger(*window, "Duplicate port");
    EXPECT_EQ(Cell(1, PortTableModel::ColumnOf(plan::ColumnId::Name)), "Exhaust copy 2");
    EXPECT_EQ(Cell(2, PortTableModel::ColumnOf(plan::ColumnId::Name)), "Exhaust copy");
}

// The table by column, an edit that lands in its own row only, and an Open
// that starts a fresh history.
TEST_F(PlanWindowTest, CellsByColumnAndEditsByRow)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Width)), "38.00");
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::CornerRadius)), "6.00");
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Opens)), "83.00");
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Closes)), "277.00");
    EXPECT_EQ(Cell(1, PortTableModel::ColumnOf(plan::ColumnId::Count)), "2");
    std::vector<std::string> before;
    for (int row = 0; row < 5; ++row) {
        before.push_back(Cell(row, PortTableModel::ColumnOf(plan::ColumnId::Timing)));
    }
    ASSERT_TRUE(Edit(2, PortTableModel::ColumnOf(plan::ColumnId::Timing), QStringLiteral("132")));
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Cell(row, PortTableModel::ColumnOf(plan::ColumnId::Timing)), row == 2 ? "132.00" : before[static_cast<std::size_t>(row)]) << row;
    }
    EXPECT_EQ(window->Document().StepCount(), 1);
    // The wanted timing is typed in its own column; what to file follows.
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming), QStringLiteral("196")));
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming)), "196.00");
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::File)), "-0.487");
    answer = planwin::UnsavedAnswer::Discard;
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    EXPECT_EQ(window->Document().StepCount(), 0);
}

// A gasket change that would move an edge past TDC is refused, marked and
// said; the figures stay those of the last change that could be answered
// (3 mm, typed on the way to 30).
TEST_F(PlanWindowTest, AGasketChangeBeyondTdcIsRefused)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    QLineEdit* gasket = window->EngineField("gasket");
    gasket->setFocus();
    QTest::keyClicks(gasket, QStringLiteral("30"));
    EXPECT_FALSE(gasket->styleSheet().isEmpty());
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
              "Base gasket change: '\u2068Exhaust\u2069' would never close: its upper edge would be above the crown at TDC");
    EXPECT_EQ(window->Document().Plan().gasketChange, 3.0);
    EXPECT_NEAR(window->Document().Figures().deckWithGasketMm.value_or(0), 4.2, 1e-12);
}

// What the tuner sets beyond the engine and the ports is in the plan: each
// change one step to undo, a wanted timing staying with its port through a
// rename and a move, and all of it saved and read back.
TEST_F(PlanWindowTest, WantedTimingGasketAndNameAreStepsOfThePlan)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    planwin::PlanDocument& document = window->Document();
    ASSERT_TRUE(Edit(1, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming), QStringLiteral("192")));
    ASSERT_TRUE(Edit(1, PortTableModel::ColumnOf(plan::ColumnId::Name), QStringLiteral("Aux")));
    EXPECT_EQ(Cell(1, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming)), "192.00");
    QTableView* view = window->findChild<QTableView*>(QStringLiteral("ports"));
    view->setCurrentIndex(window->Table().index(1, PortTableModel::ColumnOf(plan::ColumnId::Name)));
    Trigger(*window, "Move down");
    EXPECT_EQ(Cell(2, PortTableModel::ColumnOf(plan::ColumnId::Name)), "Aux");
    EXPECT_EQ(Cell(2, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming)), "192.00");
    EXPECT_EQ(Cell(1, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming)), "");

    QLineEdit* gasket = window->EngineField("gasket");
    gasket->setFocus();
    QTest::keyClicks(gasket, QStringLiteral("0.5"));
    QLineEdit* name = window->findChild<QLineEdit*>(QStringLiteral("planName"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Stock"));
    EXPECT_EQ(document.Plan().gasketChange, 0.5);
    EXPECT_EQ(document.Plan().name, "Stock");
    // Wanted timing, rename, move, gasket (typed as one step), name (one step).
    EXPECT_EQ(document.StepCount(), 5);

    const std::string path = (folder / "kept.portplan.json").string();
    ASSERT_NO_THROW(document.SaveAs(path));
    const plan::Plan back = plan::ReadProfile(path);
    EXPECT_EQ(back.name, "Stock");
    EXPECT_EQ(back.gasketChange, 0.5);
    EXPECT_EQ(back.ports[2].wantedTiming, 192.0);

    document.Undo();
    document.Undo();
    EXPECT_EQ(document.Plan().name, "RS125 race");
    EXPECT_FALSE(document.Plan().gasketChange);
    EXPECT_EQ(gasket->text().toStdString(), "");
    document.Redo();
    EXPECT_EQ(document.Plan().gasketChange, 0.5);
    EXPECT_EQ(gasket->text().toStdString(), "0.5");
    document.Undo();
    for (int i = 0; i < 3; ++i) {
        document.Undo();
    }
    EXPECT_EQ(Cell(1, PortTableModel::ColumnOf(plan::ColumnId::Name)), "Aux exhaust");
    EXPECT_EQ(Cell(1, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming)), "");
    // Open starts afresh: nothing of the previous plan's settings stays.
    answer = planwin::UnsavedAnswer::Discard;
    ASSERT_TRUE(window->OpenFile(QString::fromStdString(path)));
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    EXPECT_FALSE(document.Plan().gasketChange);
    EXPECT_EQ(Cell(2, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming)), "");
}

// Names aimed at what reads the exports: the SVG stays well-formed XML,
// the CSV neutralises formulas, and every export is written.
TEST_F(PlanWindowTest, HostileNamesInEveryExport)
{
    const std::vector<std::string> names = {"\u001b[31mRED", "bell\u0007", "back\u0008", "=HYPERLINK(\"http://x\",\"y\")",
                                            "abc\u202edcba", "<tag> & \"q\""};
    nlohmann::json ports = nlohmann::json::array();
    double timing = 120;
    for (const std::string& name : names) {
        ports.push_back({{"name", name}, {"kind", "transfer"}, {"timing_deg", timing += 2}, {"width_mm", 10}});
    }
    ports.push_back({{"name", "Exhaust"}, {"kind", "exhaust"}, {"timing_deg", 190}, {"width_mm", 30}});
    const std::string profile = (folder / "names.portplan.json").string();
    std::ofstream(profile) << Profile(kEngine, ports.dump());
    ASSERT_TRUE(window->OpenFile(QString::fromStdString(profile))) << (errors.empty() ? "" : errors[0]);

    const std::filesystem::path svg = folder / "circle.svg";
    ASSERT_EQ(planwin::ExportDiagram(planwin::Diagram::TimingCircle, window->Document(), U'.',
                                     QString::fromStdString(svg.string())),
              QString());
    const std::string text = FileText(svg);
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    while (!xml.atEnd()) {
        xml.readNext();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const char forbidden : {'\x1b', '\x07', '\x08'}) {
        EXPECT_EQ(text.find(forbidden), std::string::npos) << int(forbidden);
    }
    EXPECT_NE(text.find("\uFFFD[31mRED"), std::string::npos);
    EXPECT_NE(text.find("&lt;tag&gt; &amp; &quot;q&quot;"), std::string::npos);

    for (const char* file : {"area.pdf", "report.pdf"}) {
        const QString path = QString::fromStdString((folder / file).string());
        const QString problem = std::string(file) == "report.pdf"
                                    ? planwin::ExportReport(window->Document(), U'.', planwin::PaperSize::A4, path)
                                    : planwin::ExportDiagram(planwin::Diagram::AreaCurve, window->Document(), U'.', path);
        EXPECT_EQ(problem, QString()) << file;
        EXPECT_EQ(FileText(folder / file).substr(0, 4), "%PDF") << file;
    }
    const std::filesystem::path csv = folder / "ports.csv";
    ASSERT_EQ(planwin::ExportCsv(window->Document(), U'.', QString::fromStdString(csv.string())), QString());
    EXPECT_NE(FileText(csv).find("\"'=HYPERLINK(\"\"http://x\"\""), std::string::npos) << FileText(csv);
}

// A full disk: every export says so and leaves the previous export as it
// was, instead of reporting success over an empty file.
TEST_F(PlanWindowTest, AFullDiskLeavesThePreviousExport)
{
    const std::filesystem::path disk = folder / "disk";
    std::filesystem::create_directories(disk);
    if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "a small disk needs root and a tmpfs mount here (mount: " << std::strerror(errno) << ")";
    }
    struct Unmount {
        std::filesystem::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const std::string old = "the previous export\n";
    for (const char* file : {"ports.csv", "circle.svg", "circle.pdf", "area.pdf", "report.pdf", "plan.portplan.json"}) {
        std::ofstream(disk / file) << old;
    }
    {
        // Fill what is left.
        std::ofstream fill(disk / "fill", std::ios::binary);
        const std::string block(1024, 'x');
        for (int i = 0; i < 256 && fill; ++i) {
            fill << block << std::flush;
        }
    }
    auto path = [&](const char* file) { return QString::fromStdString((disk / file).string()); };
    const std::pair<const char*, QString> exports[] = {
        {"ports.csv", planwin::ExportCsv(window->Document(), U'.', path("ports.csv"))},
        {"circle.svg", planwin::ExportDiagram(planwin::Diagram::TimingCircle, window->Document(), U'.', path("circle.svg"))},
        {"circle.pdf", planwin::ExportDiagram(planwin::Diagram::TimingCircle, window->Document(), U'.', path("circle.pdf"))},
        {"area.pdf", planwin::ExportDiagram(planwin::Diagram::AreaCurve, window->Document(), U'.', path("area.pdf"))},
        {"report.pdf", planwin::ExportReport(window->Document(), U'.', planwin::PaperSize::A4, path("report.pdf"))},
    };
    for (const auto& [file, problem] : exports) {
        EXPECT_TRUE(problem.contains(QStringLiteral("could not be written"))) << file << ": " << problem.toStdString();
        EXPECT_EQ(FileText(disk / file), old) << file;
    }
    // The profile itself: the same.
    const std::string saved = (disk / "plan.portplan.json").string();
    EXPECT_THROW(plan::SaveProfile(window->Document().Plan(), saved), plan::ProfileError);
    EXPECT_EQ(FileText(saved), old);
}

// A file name that is no UTF-8 is opened and saved by its bytes.
// Save and every export put a regular file in place of the old: a FIFO is
// left alone with a box; a read-only file is replaced only when the user
// says yes.
TEST_F(PlanWindowTest, SpecialAndReadOnlyFilesAreLeftUnlessTheUserSaysSo)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const std::filesystem::path fifo = folder / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    chosenFile = fifo.string();
    ActionNamed(*window, "Table as CSV…")->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.back(), fifo.string() + " is not a regular file, and is left as it is");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    const std::filesystem::path kept = folder / "kept.portplan.json";
    std::ofstream(kept) << "old";
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Width), QStringLiteral("39")));
    chosenFile = kept.string();
    replaceAnswer = false;
    EXPECT_FALSE(window->SaveAs());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.back(), kept.string() + " is read-only. Replace it anyway?");
    EXPECT_EQ(FileText(kept), "old");
    EXPECT_TRUE(window->Document().Modified());
    replaceAnswer = true;
    EXPECT_TRUE(window->SaveAs());
    EXPECT_EQ(plan::ReadProfile(kept.string()).ports[0].width, 39);
    EXPECT_FALSE(window->Document().Modified());
    // An export onto a read-only file: asked too, and "no" keeps it.
    const std::filesystem::path table = folder / "kept.csv";
    std::ofstream(table) << "old";
    std::filesystem::permissions(table, std::filesystem::perms::owner_read);
    chosenFile = table.string();
    replaceAnswer = false;
    ActionNamed(*window, "Table as CSV…")->trigger();
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_EQ(FileText(table), "old");
    replaceAnswer = true;
    ActionNamed(*window, "Table as CSV…")->trigger();
    EXPECT_NE(FileText(table).find("Exhaust"), std::string::npos);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PlanWindowTest, AFileNameThatIsNoUtf8)
{
    const std::string path = (folder / "caf\xe9.portplan.json").string();
    std::ofstream(path) << FileText(PORTCALC_EXAMPLE);
    ASSERT_TRUE(window->OpenPath(path)) << (errors.empty() ? "" : errors[0]);
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Timing), QStringLiteral("196")));
    ASSERT_TRUE(window->Save());
    EXPECT_EQ(plan::ReadProfile(path).ports[0].edge.value, 196);
}

// Pasted text beyond what a field holds is cut by the field; the cut number
// (here 1 instead of 1e-3) is not taken.
TEST_F(PlanWindowTest, APasteCutByTheFieldIsNotTaken)
{
    QLineEdit* bore = window->EngineField("bore");
    const double before = window->Document().Plan().engine.bore;
    bore->setFocus();
    bore->selectAll();
    bore->insert(QStringLiteral("1.") + QString(bore->maxLength(), QLatin1Char('0')) + QStringLiteral("5e-3"));
    EXPECT_EQ(bore->text().size(), bore->maxLength());
    EXPECT_FALSE(bore->styleSheet().isEmpty());
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("cut")));
    EXPECT_EQ(window->Document().Plan().engine.bore, before);
}

}  // namespace
