// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the port plan window with a profile loaded, in English and German, on a light and a dark
// palette, so a reviewer can look at it:
//   render_plan_window PROFILE OUTPUT_DIRECTORY

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <fstream>
#include <string>
#include <QDir>
#include <QPalette>
#include <QSettings>
#include <QTableView>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "plan_export.h"
#include "shop_sheet.h"
#include "language.h"
#include "plan_window.h"

namespace {

QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 42, 46));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 31, 34));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(52, 54, 58));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return p;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace portcalc;
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_plan_window PROFILE OUTPUT_DIRECTORY\n");
        return 2;
    }
    // The window as a laptop of 1366×768 shows it.
    const std::string outDir = argv[2];
    std::filesystem::create_directories(outDir);
    const std::string screen = outDir + "/screen-1366x768.json";
    std::ofstream(screen) << R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).c_str(), 1);
    QApplication application(argc, argv);
    planwin::Prompts prompts = planwin::QtPrompts();
    prompts.showError = [](QWidget*, const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // Settings of its own: the recent files of a render are nobody's.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, out.filePath(QStringLiteral("settings")));
    struct Look {
        planwin::LanguageChoice language;
        bool dark;
        const char* file;
    };
    for (const Look look : {Look{planwin::LanguageChoice::English, false, "plan-window.png"},
                            Look{planwin::LanguageChoice::English, true, "plan-window-dark.png"},
                            Look{planwin::LanguageChoice::German, false, "plan-window-de.png"},
                            Look{planwin::LanguageChoice::German, true, "plan-window-de-dark.png"}}) {
        QApplication::setPalette(look.dark ? DarkPalette() : QPalette());
        planwin::InstallTranslations(look.language);
        // German users write decimals with a comma.
        const calc::DecimalSeparator separator = look.language == planwin::LanguageChoice::German ? U',' : U'.';
        planwin::PlanWindow window([separator] { return separator; }, prompts);
        if (!window.OpenFile(QString::fromLocal8Bit(argv[1]))) {
            return 1;
        }
        window.show();
        QApplication::processEvents();
        const QString path = out.filePath(QString::fromLatin1(look.file));
        if (!window.grab().save(path)) {
            std::fprintf(stderr, "render_plan_window: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        if (!look.dark) {
            // The workbench: the plan as baseline, the exhaust's wanted timing
            // previewed, then the port map and the reference figures.
            const QString suffix = look.language == planwin::LanguageChoice::German ? QStringLiteral("-de") : QString();
            window.SetBaseline();
            window.Table().setData(window.Table().index(1, planwin::PortTableModel::ColumnOf(plan::ColumnId::Timing)), QStringLiteral("192"),
                                   Qt::EditRole);
            window.Table().setData(window.Table().index(0, planwin::PortTableModel::ColumnOf(plan::ColumnId::WantedTiming)), QStringLiteral("196"),
                                   Qt::EditRole);
            window.findChild<QTableView*>(QStringLiteral("ports"))->setCurrentIndex(window.Table().index(0, 0));
            QApplication::processEvents();
            for (const auto& [page, file] : {std::pair{planwin::PlanWindow::Page::Diagrams, "plan-window-compare"},
                                             std::pair{planwin::PlanWindow::Page::PortMap, "plan-window-map"},
                                             std::pair{planwin::PlanWindow::Page::Reference, "plan-window-reference"},
                                             std::pair{planwin::PlanWindow::Page::EngineParts, "plan-window-head-pipe"}}) {
                if (page == planwin::PlanWindow::Page::EngineParts) {
                    // A measured head with its squish band, and a pipe with a 6° diffuser.
                    window.Document().Edit(plan::FieldId::HeadVolume, std::nullopt,
                                                separator == U',' ? QStringLiteral("8,5") : QStringLiteral("8.5"), separator);
                    window.Document().Edit(plan::FieldId::SquishAreaRatio, std::nullopt,
                                                separator == U',' ? QStringLiteral("0,5") : QStringLiteral("0.5"), separator);
                    window.Document().Edit(plan::FieldId::SquishClearance, std::nullopt,
                                                separator == U',' ? QStringLiteral("0,8") : QStringLiteral("0.8"), separator);
                    window.Document().Edit(plan::FieldId::HeaderDiameter, std::nullopt, QStringLiteral("30"), separator);
                    window.Document().Edit(plan::FieldId::DiffuserHalfAngle, std::nullopt, QStringLiteral("6"), separator);
                }
                window.ShowPage(page);
                QApplication::processEvents();
                const QString shot = out.filePath(QString::fromLatin1(file) + suffix + QStringLiteral(".png"));
                if (!window.grab().save(shot)) {
                    return 1;
                }
                std::printf("%s\n", qPrintable(shot));
            }
            for (const char* file : {"plan-map.svg", "plan-map.png", "plan-map.pdf"}) {
                const QString exported = out.filePath(QString::fromLatin1(file).replace(
                    QStringLiteral("plan-map"), QStringLiteral("plan-map") + suffix));
                if (const QString problem = planwin::ExportMap(window.Document(), separator, exported); !problem.isEmpty()) {
                    std::fprintf(stderr, "%s\n", qPrintable(problem));
                    return 1;
                }
                std::printf("%s\n", qPrintable(exported));
            }
        }
        if (!look.dark && look.language == planwin::LanguageChoice::English) {
            // The exports, in print colours.
            for (const auto& [diagram, file] : {std::pair{planwin::Diagram::TimingCircle, "plan-timing-circle.png"},
                                                 std::pair{planwin::Diagram::AreaCurve, "plan-area-curve.png"},
                                                 std::pair{planwin::Diagram::TimingCircle, "plan-timing-circle.svg"},
                                                 std::pair{planwin::Diagram::AreaCurve, "plan-area-curve.svg"}}) {
                const QString exported = out.filePath(QString::fromLatin1(file));
                if (const QString problem = planwin::ExportDiagram(diagram, window.Document(), U'.', exported);
                    !problem.isEmpty()) {
                    std::fprintf(stderr, "%s\n", qPrintable(problem));
                    return 1;
                }
                std::printf("%s\n", qPrintable(exported));
            }
            const QString report = out.filePath(QStringLiteral("plan-report.pdf"));
            if (const QString problem = planwin::ExportReport(window.Document(), U'.', planwin::PaperSize::A4, report);
                !problem.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(problem));
                return 1;
            }
            std::printf("%s\n", qPrintable(report));
            // The sheet's pages as pictures, to look at without a PDF viewer:
            // laid out for A4 at the PDF's resolution, painted on white.
            QBuffer discard;
            discard.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&discard);
            planwin::SetUpSheetPaper(pdf, planwin::PaperSize::A4);
            const std::vector<planwin::SheetPage> pages = planwin::LayOutShopSheet(window.Document().Session(), U'.', pdf);
            for (std::size_t i = 0; i < pages.size(); ++i) {
                QImage image(pdf.width(), pdf.height(), QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                for (const auto& draw : pages[i].drawings) {
                    painter.save();
                    draw(painter);
                    painter.restore();
                }
                painter.setPen(Qt::black);
                for (const planwin::SheetText& text : pages[i].texts) {
                    painter.setFont(text.font);
                    painter.drawText(text.box, text.flags, text.text);
                }
                painter.end();
                const QString file = out.filePath(QStringLiteral("plan-sheet-page-%1.png").arg(i + 1));
                image.scaledToWidth(1200, Qt::SmoothTransformation).save(file);
                std::printf("%s\n", qPrintable(file));
            }
        }
    }
    return 0;
}
