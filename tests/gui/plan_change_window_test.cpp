// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Before and after, the change previewed, the reference figures and the
// port map in the plan window. Expected figures are mpmath's (see the
// core's tests) or worked by hand here.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <nlohmann/json.hpp>
#include <array>
#include <numbers>
#include <sstream>
#include <zlib.h>

#include "plan_export.h"
#include "plan_window.h"
#include "plan_window_fixture.h"
#include "port_map.h"
#include "port_map_view.h"
#include "prompts.h"
#include "profile.h"
#include "run_process.h"
#include "shop_sheet.h"

using namespace portcalc;
using planwin::PortTableModel;
using test::PlanWindowTest;

namespace {

QString LabelText(const planwin::PlanWindow& window, const char* name)
{
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

void Select(planwin::PlanWindow& window, int row)
{
    window.findChild<QTableView*>(QStringLiteral("ports"))->setCurrentIndex(window.Table().index(row, 0));
}

TEST_F(PlanWindowTest, BaselineAndCompareAgreeWithTheCommandLine)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_B, Qt::ControlModifier);  // Set as baseline
    ASSERT_TRUE(window->Document().Baseline());
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Timing), QStringLiteral("196")));
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Timing)), "196.00\n(+2.00)");
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Edge)), "28.019\n(-0.487)");  // mpmath: x(82°) − x(83°) = −0.487255
    EXPECT_TRUE(LabelText(*window, "totals").contains(QStringLiteral("Blowdown 32.0° → 33.0° (+1.0°)")));
    EXPECT_TRUE(LabelText(*window, "totals").contains(QStringLiteral("Exhaust STA 0.020600 → 0.020998 s/m (+0.000398)")));

    // Saved with its baseline, the command line compares the same plans.
    const std::string saved = (folder / "raised.portplan.json").string();
    chosenFile = saved;
    ASSERT_TRUE(window->SaveAs());
    const plan::PlanComparison& c = *window->Document().Comparison();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"compare", saved, "--format", "json"},
          std::vector<std::string>{"compare", PORTCALC_EXAMPLE, saved, "--format", "json"}}) {
        const test::ProcessResult r = test::RunProcess(PORTCALC_CLI, args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto json = nlohmann::json::parse(r.out);
        EXPECT_EQ(json["blowdown_deg"]["before"].get<double>(), c.blowdownDeg->before);
        EXPECT_EQ(json["blowdown_deg"]["after"].get<double>(), c.blowdownDeg->after);
        EXPECT_EQ(json["exhaust_sta_s_per_m"]["after"].get<double>(), c.exhaustStaSPerM.after);
        ASSERT_EQ(json["ports"].size(), c.ports.size());
        for (std::size_t i = 0; i < c.ports.size(); ++i) {
            EXPECT_EQ(json["ports"][i]["name"], c.ports[i].name);
            EXPECT_EQ(json["ports"][i]["after"]["edge_mm"].get<double>(), c.ports[i].after->edgeMm);
            EXPECT_EQ(json["ports"][i]["before"]["sta_s_per_m"].get<double>(), c.ports[i].before->staSPerM);
        }
    }
    // Reopened, the baseline is still there; undone, it is gone.
    ASSERT_TRUE(window->OpenFile(QString::fromStdString(saved)));
    ASSERT_TRUE(window->Document().Comparison());
    EXPECT_NEAR(window->Document().Comparison()->blowdownDeg->Delta(), 1.0, 1e-9);
    window->ClearBaseline();
    EXPECT_FALSE(window->Document().Baseline());
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Timing)), "196.00");
    window->Document().Undo();
    EXPECT_TRUE(window->Document().Baseline());
}

struct PreviewCase {
    const char* name;
    int row;
    const char* wanted;
    const char* words;
    double timingAfter;
};

class PreviewTest : public PlanWindowTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewTest, ShopWordsGhostAndOneStepToApply)
{
    const PreviewCase& k = GetParam();
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(Edit(k.row, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming), QString::fromLatin1(k.wanted)));
    Select(*window, 0);
    Select(*window, k.row);
    ASSERT_TRUE(window->Preview());
    EXPECT_TRUE(LabelText(*window, "change").contains(QString::fromUtf8(k.words))) << LabelText(*window, "change").toStdString();
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("timingCircle"))
                    ->accessibleDescription()
                    .contains(QStringLiteral("preview: exhaust")));
    const plan::Plan before = window->Document().Plan();
    const std::size_t steps = window->Document().StepCount();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_EQ(window->Document().StepCount(), steps + 1);
    EXPECT_NEAR(window->Document().Figures().ports[static_cast<std::size_t>(k.row)].timingDeg, k.timingAfter, 1e-9);
    EXPECT_FALSE(window->Document().Plan().ports[static_cast<std::size_t>(k.row)].wantedTiming);
    window->Document().Undo();
    EXPECT_EQ(window->Document().Plan().ports[static_cast<std::size_t>(k.row)].edge.value,
              before.ports[static_cast<std::size_t>(k.row)].edge.value);
    EXPECT_TRUE(window->Document().Plan().ports[static_cast<std::size_t>(k.row)].wantedTiming);
}

const PreviewCase kPreviews[] = {
    {"Raise", 0, "196", "Exhaust to 196.00°: raise the top edge by 0.487 mm (remove metal)", 196},
    {"Lower", 2, "128", "lower it by 0.382 mm: metal must be added", 128},
};

INSTANTIATE_TEST_SUITE_P(Table, PreviewTest, ::testing::ValuesIn(kPreviews),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlanWindowTest, AGasketChangeIsPreviewedAndFitted)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* gasket = window->EngineField("gasket");
    gasket->setFocus();
    QTest::keyClicks(gasket, QStringLiteral("0.3"));
    const QString words = LabelText(*window, "change");
    EXPECT_TRUE(words.contains(
        QStringLiteral("A base gasket 0.300 mm thicker: the deck height (squish) goes from 1.200 to 1.500 mm")))
        << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Exhaust: 194.00° → 195.23° (+1.23°)")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    const plan::Plan& fitted = window->Document().Plan();
    EXPECT_FALSE(fitted.gasketChange);
    EXPECT_DOUBLE_EQ(fitted.engine.deck, 1.5);
    EXPECT_NEAR(window->Document().Figures().ports[0].timingDeg, 195.231851818, 1e-8);  // mpmath
    EXPECT_EQ(gasket->text(), QString());
    window->Document().Undo();
    EXPECT_EQ(window->Document().Plan().engine.deck, 1.2);
    EXPECT_EQ(window->Document().Plan().gasketChange, 0.3);
}

TEST_F(PlanWindowTest, ReferenceFiguresAndUnits)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    plan::Plan raised = plan::ReadProfile(PORTCALC_EXAMPLE);
    raised.ports[0].edge.value = 196;
    const std::string reference = (folder / "best.portplan.json").string();
    plan::SaveProfile(raised, reference);
    ASSERT_TRUE(window->UseReferenceFile(QString::fromStdString(reference)));
    // By hand: 12000 rpm × 0.02059975098 / 0.020998048 (mpmath) = 11772.4 rpm.
    QString text = LabelText(*window, "reference");
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Exhaust +0\\.020600 +0\\.020998 +0\\.98 +11772"))))
        << text.toStdString();
    window->UseStaUnit(plan::StaUnit::SecondCm2PerCm3);
    text = LabelText(*window, "reference");
    EXPECT_TRUE(text.contains(QStringLiteral("0.00020600"))) << text.toStdString();
    window->UseJenningsReference();
    text = LabelText(*window, "reference");
    // Jennings' bands as published, the race exhaust above them, measured his way.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Exhaust +0\\.000\\d+ +0\\.00014000 – 0\\.00015000 .*above the band"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("dirtrider.net")));
    EXPECT_TRUE(text.contains(QStringLiteral("taken as he took them"))) << text.toStdString();
    EXPECT_FALSE(window->UseReferenceFile(QString::fromStdString((folder / "missing.json").string())));
    EXPECT_EQ(errors.size(), 1U);
    // A cylinder without transfer ports as the reference: nothing to
    // compare for them, said so, and no infinite ratio.
    plan::Plan exhaustsOnly = plan::ReadProfile(PORTCALC_EXAMPLE);
    std::erase_if(exhaustsOnly.ports, [](const plan::Port& p) { return p.kind == plan::PortKind::Transfer; });
    plan::SaveProfile(exhaustsOnly, reference);
    ASSERT_TRUE(window->UseReferenceFile(QString::fromStdString(reference)));
    text = LabelText(*window, "reference");
    EXPECT_TRUE(text.contains(QStringLiteral("Transfer: nothing to compare: the reference's figure is 0 or too small")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("inf"))) << text.toStdString();
}

TEST_F(PlanWindowTest, TheMapSelectsAndMovesPorts)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->ShowPage(planwin::PlanWindow::Page::PortMap);
    auto* map = window->findChild<planwin::PortMapView*>(QStringLiteral("portMap"));
    QApplication::processEvents();
    const plan::PortMap geometry = plan::MapOf(window->Document().Plan(), window->Document().Figures());
    const auto mirroredB = std::find_if(geometry.windows.begin(), geometry.windows.end(),
                                        [](const plan::MapWindow& w) { return w.port == 3 && w.mirrored; });
    QTest::mouseClick(map, Qt::LeftButton, {},
                      map->WidgetPoint(mirroredB->centreMm, mirroredB->topMm + 3).toPoint());
    EXPECT_EQ(window->findChild<QTableView*>(QStringLiteral("ports"))->currentIndex().row(), 3);

    // The exhaust dragged 10 mm to the right: 10 / (π·54) · 360° = 21.22°.
    const QPoint from = map->WidgetPoint(0, 40).toPoint();
    const double pixelsPerMm = map->WidgetPoint(10, 40).x() - map->WidgetPoint(0, 40).x();
    const QPoint to = from + QPoint(static_cast<int>(std::lround(pixelsPerMm)), 0);
    const std::size_t steps = window->Document().StepCount();
    QTest::mousePress(map, Qt::LeftButton, {}, from);
    QTest::mouseMove(map, to);
    QTest::mouseRelease(map, Qt::LeftButton, {}, to);
    EXPECT_EQ(window->Document().StepCount(), steps + 1);
    const double moved = (to.x() - from.x()) / pixelsPerMm * 10;  // what the pixels allowed
    EXPECT_NEAR(*window->Document().Plan().ports[0].placeDeg, moved / (std::numbers::pi * 54) * 360, 1e-6);
    // Within a pixel of 10 mm at this widget's scale.
    EXPECT_NEAR(*window->Document().Plan().ports[0].placeDeg, 21.22, 360 / (std::numbers::pi * 54) / pixelsPerMm * 10);
    const int wholeDegrees = static_cast<int>(*window->Document().Plan().ports[0].placeDeg);
    EXPECT_EQ(Cell(0, PortTableModel::ColumnOf(plan::ColumnId::Place)).substr(0, 3), std::to_string(wholeDegrees) + ".");
    window->Document().Undo();
    EXPECT_FALSE(window->Document().Plan().ports[0].placeDeg);
    // And by its field, from the keyboard.
    ASSERT_TRUE(Edit(2, PortTableModel::ColumnOf(plan::ColumnId::Place), QStringLiteral("95")));
    EXPECT_EQ(plan::MapOf(window->Document().Plan(), window->Document().Figures()).windows[3].placeDeg, 95);
}

// The content streams of a PDF, inflated.
std::vector<std::string> PdfStreams(const std::string& pdf)
{
    std::vector<std::string> streams;
    for (std::size_t at = pdf.find("stream"); at != std::string::npos; at = pdf.find("stream", at + 6)) {
        if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) {
            continue;
        }
        std::size_t start = at + 6;
        start += pdf[start] == '\r' ? 2U : 1U;
        const std::size_t end = pdf.find("endstream", start);
        std::string out(16 * 1024 * 1024, '\0');
        uLongf size = out.size();
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(pdf.data() + start),
                       end - start) == Z_OK) {
            out.resize(size);
            streams.push_back(out);
        }
    }
    return streams;
}

// What a PDF page draws, read as a PDF reader places it: every point goes
// through the current transform (q, Q and cm), so coordinates are the
// page's user space, in points.
struct PdfDrawing {
    struct Segment {
        QPointF from;
        QPointF to;
    };
    std::vector<Segment> lines;                    // stroked or not, from m and l
    std::vector<std::pair<std::string, QRectF>> fills;  // fill colour ("r g b") and the bounds of its path
};

PdfDrawing ReadPage(const std::string& content)
{
    using Matrix = std::array<double, 6>;
    auto times = [](const Matrix& m, const Matrix& n) {  // m then n
        return Matrix{m[0] * n[0] + m[1] * n[2],        m[0] * n[1] + m[1] * n[3],
                      m[2] * n[0] + m[3] * n[2],        m[2] * n[1] + m[3] * n[3],
                      m[4] * n[0] + m[5] * n[2] + n[4], m[4] * n[1] + m[5] * n[3] + n[5]};
    };
    auto apply = [](const Matrix& m, double x, double y) {
        return QPointF(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]);
    };
    PdfDrawing drawing;
    std::vector<Matrix> stack;
    Matrix ctm{1, 0, 0, 1, 0, 0};
    std::vector<double> operands;
    std::string fillColour;
    QPointF current;
    std::vector<QPointF> path;
    std::istringstream in(content);
    for (std::string token; in >> token;) {
        char* end = nullptr;
        const double value = std::strtod(token.c_str(), &end);
        if (end != token.c_str() && *end == '\0') {
            operands.push_back(value);
            continue;
        }
        const std::size_t n = operands.size();
        if (token == "q") {
            stack.push_back(ctm);
        } else if (token == "Q" && !stack.empty()) {
            ctm = stack.back();
            stack.pop_back();
        } else if (token == "cm" && n >= 6) {
            ctm = times(Matrix{operands[n - 6], operands[n - 5], operands[n - 4], operands[n - 3], operands[n - 2],
                               operands[n - 1]},
                        ctm);
        } else if (token == "scn" && n >= 3) {
            std::ostringstream colour;
            colour.precision(3);
            colour << std::fixed << operands[n - 3] << " " << operands[n - 2] << " " << operands[n - 1];
            fillColour = colour.str();
        } else if (token == "m" && n >= 2) {
            current = apply(ctm, operands[n - 2], operands[n - 1]);
            path.push_back(current);
        } else if (token == "l" && n >= 2) {
            const QPointF to = apply(ctm, operands[n - 2], operands[n - 1]);
            drawing.lines.push_back({current, to});
            current = to;
            path.push_back(to);
        } else if (token == "c" && n >= 6) {
            for (std::size_t i = n - 6; i < n; i += 2) {
                path.push_back(apply(ctm, operands[i], operands[i + 1]));
            }
            current = path.back();
        } else if (token == "re" && n >= 4) {
            path.push_back(apply(ctm, operands[n - 4], operands[n - 3]));
            path.push_back(apply(ctm, operands[n - 4] + operands[n - 2], operands[n - 3] + operands[n - 1]));
        } else if (token == "f" || token == "f*" || token == "S" || token == "n" || token == "B" || token == "B*") {
            if (token != "S" && token != "n" && !path.empty()) {
                double left = path.front().x(), right = left, top = path.front().y(), bottom = top;
                for (const QPointF& p : path) {
                    left = std::min(left, p.x());
                    right = std::max(right, p.x());
                    top = std::min(top, p.y());
                    bottom = std::max(bottom, p.y());
                }
                drawing.fills.emplace_back(fillColour, QRectF(QPointF(left, top), QPointF(right, bottom)));
            }
            path.clear();
        }
        operands.clear();
    }
    return drawing;
}

constexpr double kMmPerPoint = 25.4 / 72;

TEST_F(PlanWindowTest, TheMapPdfIsOneToOne)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const QString path = QString::fromStdString((folder / "map.pdf").string());
    ASSERT_EQ(planwin::ExportMap(window->Document(), U'.', path), QString());
    const std::string pdf = test::FileText(folder / "map.pdf");
    EXPECT_NE(pdf.find("/MediaBox [0 0 842.000000 595.000000]"), std::string::npos);  // A4 landscape, in points
    const std::vector<std::string> streams = PdfStreams(pdf);
    ASSERT_FALSE(streams.empty());
    const PdfDrawing page = ReadPage(streams.front());
    // The exhaust window (its fill colour, the first of that colour) and the wall (its grey).
    auto firstFill = [&](const std::string& colour) {
        for (const auto& [c, bounds] : page.fills) {
            if (c == colour) {
                return bounds;
            }
        }
        return QRectF();
    };
    const QRectF exhaust = firstFill("0.957 0.780 0.690");
    const QRectF wall = firstFill("0.949 0.949 0.949");
    ASSERT_FALSE(exhaust.isNull());
    ASSERT_FALSE(wall.isNull());
    EXPECT_NEAR(exhaust.width() * kMmPerPoint, 38.0, 0.01);  // its chord
    // PDF's y grows upwards: the top face is the wall's upper bound.
    EXPECT_NEAR((wall.bottom() - exhaust.bottom()) * kMmPerPoint, 28.50605, 0.01);  // mpmath: 1.2 + x(83°)
    EXPECT_NEAR(wall.width() * kMmPerPoint, std::numbers::pi * 54, 0.01);         // the circumference
    // The scale bar: a horizontal line of 100 mm.
    const bool bar = std::any_of(page.lines.begin(), page.lines.end(), [](const PdfDrawing::Segment& s) {
        return std::fabs(s.from.y() - s.to.y()) < 1e-6 && std::fabs(std::fabs(s.to.x() - s.from.x()) * kMmPerPoint - 100) < 0.01;
    });
    EXPECT_TRUE(bar);
    // Its words are text in an embedded font, not outlines: a reader finds,
    // copies and reads them aloud.
    EXPECT_NE(streams.front().find(" Tj"), std::string::npos);
    EXPECT_NE(pdf.find("/FontFile2"), std::string::npos);
    EXPECT_NE(pdf.find("/ToUnicode"), std::string::npos);
}

// Set for a printer that prints 0.41 % small across and 0.13 % large down,
// the port map is drawn that much larger across and smaller down: the
// exhaust window measured in the PDF. The factors are kept for the next
// window.
TEST_F(PlanWindowTest, TheMapIsDrawnForThePrinterAsSet)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    QAction* exportMap = test::ActionNamed(*window, "Port map (1:1)…");
    QAction* setScale = test::ActionNamed(*window, "Printer scale…");
    ASSERT_NE(exportMap, nullptr);
    ASSERT_NE(setScale, nullptr);
    chosenFile = (folder / "plain.pdf").string();
    exportMap->trigger();
    scaleAnswer = plan::PrinterScale{1.0041, 0.9987};
    setScale->trigger();
    chosenFile = (folder / "scaled.pdf").string();
    exportMap->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto exhaustOf = [](const std::string& pdf) {
        const PdfDrawing page = ReadPage(PdfStreams(pdf).front());
        for (const auto& [colour, bounds] : page.fills) {
            if (colour == "0.957 0.780 0.690") {
                return bounds;
            }
        }
        return QRectF();
    };
    const QRectF plain = exhaustOf(test::FileText(folder / "plain.pdf"));
    const QRectF scaled = exhaustOf(test::FileText(folder / "scaled.pdf"));
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(scaled.isNull());
    EXPECT_NEAR(plain.width() * kMmPerPoint, 38.0, 0.01);
    EXPECT_NEAR(scaled.width() * kMmPerPoint, 38.0 * 1.0041, 0.01);
    EXPECT_NEAR(scaled.height() / plain.height(), 0.9987, 1e-4);
    // The next window offers the factors set.
    window = std::make_unique<planwin::PlanWindow>([this] { return separator; }, prompts);
    scaleAnswer.reset();
    test::ActionNamed(*window, "Printer scale…")->trigger();
    ASSERT_EQ(scalesAsked.size(), 2U);
    EXPECT_EQ(scalesAsked.back(), (plan::PrinterScale{1.0041, 0.9987}));
}

TEST_F(PlanWindowTest, NotesAreAStepAndSaved)
{
    notesAnswer = QStringLiteral("Chamfer all edges 0.5 mm.\nBridge stays 5 mm.");
    window->EditNotes();
    EXPECT_EQ(window->Document().Plan().notes, notesAnswer->toStdString());
    chosenFile = (folder / "n.portplan.json").string();
    ASSERT_TRUE(window->SaveAs());
    EXPECT_EQ(plan::ReadProfile(chosenFile).notes, notesAnswer->toStdString());
    window->Document().Undo();
    EXPECT_EQ(window->Document().Plan().notes, "");
}

}  // namespace

namespace {

// Every text of the shop sheet lies inside its box, on both papers, in both
// languages' words, with a baseline, notes and a port whose bench words wrap.
TEST_F(PlanWindowTest, TheShopSheetClipsNoText)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->SetBaseline();
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming), QStringLiteral("196")));
    ASSERT_TRUE(Edit(2, PortTableModel::ColumnOf(plan::ColumnId::WantedTiming), QStringLiteral("128")));
    ASSERT_TRUE(Edit(3, PortTableModel::ColumnOf(plan::ColumnId::Name), QStringLiteral("Transfer B with a name as long as a tuner might give it")));
    notesAnswer = QStringLiteral("Chamfer every edge 0.5 mm. The bridge stays 5 mm wide; do not touch the boost port.");
    window->EditNotes();
    for (const auto paper : {planwin::PaperSize::A4, planwin::PaperSize::Letter}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        planwin::SetUpSheetPaper(pdf, paper);
        const std::vector<planwin::SheetPage> pages = planwin::LayOutShopSheet(window->Document().Session(), U'.', pdf);
        // Three pages, or four with a wider desktop font.
        ASSERT_GE(pages.size(), 3U);
        ASSERT_LE(pages.size(), 4U);
        const QRectF page(0, 0, pdf.width(), pdf.height());
        std::size_t drawn = 0;
        bool sawBench = false;
        for (const planwin::SheetPage& sheet : pages) {
            for (const planwin::SheetText& t : sheet.texts) {
                if (t.text.isEmpty()) {
                    continue;  // an empty cell draws nothing
                }
                const QRectF needed = QFontMetricsF(t.font, &pdf).boundingRect(t.box, t.flags, t.text);
                EXPECT_TRUE(t.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(needed))
                    << t.text.toStdString() << ": needs " << needed.width() << "x" << needed.height() << ", has "
                    << t.box.width() << "x" << t.box.height();
                EXPECT_TRUE(page.contains(t.box)) << t.text.toStdString();
                // A cell's lines are broken where its column ends.
                sawBench = sawBench || QString(t.text).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                           .contains(QStringLiteral("raise the top edge by 0.487 mm"));
                ++drawn;
            }
        }
        EXPECT_TRUE(sawBench);
        EXPECT_GT(drawn, 80U);  // the table, the totals, before and after
    }
}

// The longest notes a plan may hold, with a word no line can hold, all on the
// paper: line by line inside the pages, in order, onto as many pages as
// they take.
TEST_F(PlanWindowTest, LongNotesContinueOnTheNextPage)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    QString notes = QString(300, QLatin1Char('x')) + QStringLiteral(" ");
    for (int i = 0; notes.size() < 9970; ++i) {
        notes += QStringLiteral("Step %1: chamfer every edge 0.5 mm. ").arg(i);
    }
    notes = notes.left(10000);
    notesAnswer = notes;
    window->EditNotes();
    notes = QString::fromStdString(window->Document().Plan().notes);
    ASSERT_GT(notes.size(), 9900);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    planwin::SetUpSheetPaper(pdf, planwin::PaperSize::A4);
    const std::vector<planwin::SheetPage> pages = planwin::LayOutShopSheet(window->Document().Session(), U'.', pdf);
    EXPECT_GE(pages.size(), 4U);  // the notes take more than a page of their own
    const QRectF page(0, 0, pdf.width(), pdf.height());
    QString printed;
    for (const planwin::SheetPage& sheet : pages) {
        for (const planwin::SheetText& t : sheet.texts) {
            EXPECT_TRUE(page.contains(t.box)) << t.text.left(40).toStdString();
            const QRectF needed = QFontMetricsF(t.font, &pdf).boundingRect(t.box, t.flags, t.text);
            EXPECT_LE(needed.width(), t.box.width() + 0.5) << t.text.left(40).toStdString();
            if (!t.text.contains(QStringLiteral(" — page "))) {  // the footer, drawn last on each page
                printed += t.text;
            }
        }
    }
    auto withoutSpaces = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    EXPECT_TRUE(withoutSpaces(printed).contains(withoutSpaces(notes)));
}

}  // namespace

namespace {

struct MapPaperCase {
    const char* name;
    double bore;
    const char* mediaBox;
    int pages;
};

class MapPaperTest : public PlanWindowTest, public ::testing::WithParamInterface<MapPaperCase> {};

// The page holds the whole circumference at 1:1: A4 landscape while it fits
// (with the labels, up to a 66 mm bore), then A3 landscape, then A4 sheets.
TEST_P(MapPaperTest, ThePageFitsTheCircumference)
{
    const MapPaperCase& k = GetParam();
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    ASSERT_TRUE(window->EngineField("bore"));
    plan::Plan bigger = window->Document().Plan();
    bigger.engine.bore = k.bore;
    ASSERT_EQ(window->Document().Change(bigger, portcalc::plan::Phrase::Text("bore")), std::nullopt);
    const std::filesystem::path path = folder / "map.pdf";
    ASSERT_EQ(planwin::ExportMap(window->Document(), U'.', QString::fromStdString(path.string())), QString());
    const std::string pdf = test::FileText(path);
    EXPECT_NE(pdf.find(k.mediaBox), std::string::npos) << k.mediaBox;
    EXPECT_NE(pdf.find("/Count " + std::to_string(k.pages)), std::string::npos);
}

const MapPaperCase kPapers[] = {
    {"A4", 54, "/MediaBox [0 0 842.000000 595.000000]", 1},
    {"A3", 90, "/MediaBox [0 0 1191.000000 842.000000]", 1},
    // π·130 = 408 mm with the labels is 480 mm: two A4 sheets across.
    {"Tiled", 130, "/MediaBox [0 0 842.000000 595.000000]", 2},
};

INSTANTIATE_TEST_SUITE_P(Table, MapPaperTest, ::testing::ValuesIn(kPapers),
                         [](const auto& row) { return std::string(row.param.name); });

// Where the desktop measures in inches the map comes on Letter, landscape
// (792 × 612 points), as the printer there is loaded.
TEST_F(PlanWindowTest, TheMapPdfIsOnLetterWhereTheRegionMeasuresInInches)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const std::filesystem::path path = folder / "map-letter.pdf";
    const QString problem = planwin::ExportMap(window->Document(), U'.', QString::fromStdString(path.string()));
    QLocale::setDefault(before);
    ASSERT_EQ(problem, QString());
    EXPECT_NE(test::FileText(path).find("/MediaBox [0 0 792.000000 612.000000]"), std::string::npos);
}

}  // namespace

namespace portcalc::test {
namespace {

// The printer's factors typed the regional way, each held to its bounds and
// said of its field; the dialog stays until they are right.
TEST_F(PlanWindowTest, ThePrinterScaleDialogHoldsTheFactorsToTheirBounds)
{
    planwin::PrinterScaleDialog dialog(window.get(), {}, U',');
    auto* across = dialog.findChild<QLineEdit*>(QStringLiteral("scaleAcross"));
    auto* down = dialog.findChild<QLineEdit*>(QStringLiteral("scaleDown"));
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("scaleProblem"));
    ASSERT_TRUE(across && down && problem);
    for (const auto& [a, d, said] : {std::tuple{"3", "1", "Across: must be from 0.5 to 2"},
                                     std::tuple{"1", "x", "Down: is no number"},
                                     std::tuple{"1.0041", "1", "Across: is no number"}}) {
        across->setText(QString::fromUtf8(a));
        down->setText(QString::fromUtf8(d));
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << a << ' ' << d;
        EXPECT_EQ(problem->text().toStdString(), said);
        EXPECT_EQ(dialog.Scale(), plan::PrinterScale{});
    }
    across->setText(QStringLiteral("1,0041"));
    down->setText(QStringLiteral("0,9987"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Scale(), (plan::PrinterScale{1.0041, 0.9987}));
}

}  // namespace
}  // namespace portcalc::test
