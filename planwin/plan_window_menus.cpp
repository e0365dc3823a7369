// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan window's menus and the handlers behind them.

#include "plan_window.h"

#include <QSettings>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <algorithm>
#include <optional>

#include "help_texts.h"
#include "plan_edits.h"
#include "plan_export.h"
#include "shown_words.h"

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanWindow)
};

const QString kScaleAcrossKey = QStringLiteral("printerScale/across");
const QString kScaleDownKey = QStringLiteral("printerScale/down");

// The printer's factors as last set; a settings file edited past their
// bounds holds none.
plan::PrinterScale StoredPrinterScale()
{
    const double across = QSettings().value(kScaleAcrossKey, 1.0).toDouble();
    const double down = QSettings().value(kScaleDownKey, 1.0).toDouble();
    if (plan::PrinterScaleRefusal(across) || plan::PrinterScaleRefusal(down)) {
        return {};
    }
    return {across, down};
}

// The toolkit's keys for a command: the desktop's own where it names them,
// else the table's, written as a browser writes them ("Control+ArrowUp").
QList<QKeySequence> ShortcutsOf(const plan::Command& command)
{
    switch (command.standard) {
    case plan::StandardKey::New: return QKeySequence::keyBindings(QKeySequence::New);
    case plan::StandardKey::Open: return QKeySequence::keyBindings(QKeySequence::Open);
    case plan::StandardKey::Save: return QKeySequence::keyBindings(QKeySequence::Save);
    case plan::StandardKey::SaveAs: return QKeySequence::keyBindings(QKeySequence::SaveAs);
    case plan::StandardKey::Quit: return QKeySequence::keyBindings(QKeySequence::Quit);
    case plan::StandardKey::Undo: return QKeySequence::keyBindings(QKeySequence::Undo);
    case plan::StandardKey::Redo: return QKeySequence::keyBindings(QKeySequence::Redo);
    case plan::StandardKey::Help: return QKeySequence::keyBindings(QKeySequence::HelpContents);
    case plan::StandardKey::None: break;
    }
    QList<QKeySequence> keys;
    for (QString chord : QString::fromUtf8(command.keys).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        chord.replace(QStringLiteral("Control"), QStringLiteral("Ctrl"))
            .replace(QStringLiteral("ArrowUp"), QStringLiteral("Up"))
            .replace(QStringLiteral("ArrowDown"), QStringLiteral("Down"))
            .replace(QStringLiteral("Delete"), QStringLiteral("Del"))
            .replace(QStringLiteral("Plus"), QStringLiteral("+"));
        keys.push_back(QKeySequence::fromString(chord, QKeySequence::PortableText));
    }
    return keys;
}

}  // namespace

void PlanWindow::BuildActions()
{
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildLanguageMenu();
    BuildHelpMenu();
}

// Every text is set through Translate, so a change of language redoes it.
QMenu* PlanWindow::AddMenu(QMenu* parent, const char* title)
{
    QMenu* menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
    Translate([menu, title] { menu->setTitle(Texts::tr(title)); });
    return menu;
}

QAction* PlanWindow::AddAction(QMenu* menu, plan::CommandId id, const std::function<void()>& run, bool withKeys)
{
    const plan::Command& command = plan::CommandOf(id);
    QAction* action = menu->addAction(QString());
    Translate([action, &command] {
        action->setText(QCoreApplication::translate(command.words.context, command.words.source));
    });
    if (withKeys) {
        action->setShortcuts(ShortcutsOf(command));
    }
    QObject::connect(action, &QAction::triggered, this, [this, run] { Run(run); });
    actions_.emplace_back(id, action);
    return action;
}

void PlanWindow::BuildFileMenu()
{
    printerScale_ = StoredPrinterScale();
    QMenu* file = AddMenu(nullptr, QT_TRANSLATE_NOOP("PlanWindow", "&File"));
    AddAction(file, plan::CommandId::New, [this] {
        if (MaybeSave()) {
            document_.New();
        }
    });
    AddAction(file, plan::CommandId::Open, [this] {
        if (MaybeSave()) {
            const QString path = prompts_.chooseFile(this, false);
            if (!path.isEmpty()) {
                OpenFile(path);
            }
        }
    });
    recentMenu_ = AddMenu(file, QT_TRANSLATE_NOOP("PlanWindow", "Open &Recent"));
    RebuildRecentMenu();
    AddAction(file, plan::CommandId::Save, [this] { Save(); });
    AddAction(file, plan::CommandId::SaveAs, [this] { SaveAs(); });
    file->addSeparator();
    QMenu* exportMenu = AddMenu(file, QT_TRANSLATE_NOOP("PlanWindow", "&Export"));
    auto exportDiagram = [this](Diagram diagram, const QString& title, const char* part) {
        const QString path = ChooseExport(title, Texts::tr("Pictures (*.png *.svg *.pdf)"), part, {"png", "svg", "pdf"});
        Export(path, [&](plan::ReadOnly readOnly) {
            return ExportDiagram(diagram, document_, separator_(), path, readOnly);
        });
    };
    AddAction(exportMenu, plan::CommandId::ExportTimingDiagram,
        [=] { exportDiagram(Diagram::TimingCircle, Texts::tr("Export timing diagram"), "timing"); });
    AddAction(exportMenu, plan::CommandId::ExportAreaDiagram,
        [=] { exportDiagram(Diagram::AreaCurve, Texts::tr("Export area diagram"), "area"); });
    for (const auto& [paper, id] : {std::pair{PaperSize::A4, plan::CommandId::ExportSheetA4},
                                    std::pair{PaperSize::Letter, plan::CommandId::ExportSheetLetter}}) {
        // Ctrl+P prints the sheet on the paper of the regional settings.
        const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
        QAction* action = AddAction(exportMenu, id, [this, paper = paper] {
            const QString path = ChooseExport(Texts::tr("Export report"), Texts::tr("PDF (*.pdf)"), "report", {"pdf"});
            Export(path, [&](plan::ReadOnly readOnly) {
                return ExportReport(document_, separator_(), paper, path, readOnly);
            });
        });
        if ((paper == PaperSize::Letter) == letter) {
            action->setShortcut(QKeySequence::Print);
        }
    }
    AddAction(exportMenu, plan::CommandId::ExportMap,
              [this] {
        const QString path =
            ChooseExport(Texts::tr("Export port map"), Texts::tr("PDF at 1:1, pictures (*.pdf *.svg *.png)"), "map",
                         {"pdf", "svg", "png"});
        Export(path, [&](plan::ReadOnly readOnly) {
            return ExportMap(document_, separator_(), path, readOnly, printerScale_);
        });
    });
    AddAction(exportMenu, plan::CommandId::ExportWheel, [this] {
        // Its size and the ignition first, as the command line takes them;
        // kept for the next wheel.
        plan::WheelOptions last = wheelOptions_;
        last.separator = separator_();
        const std::optional<plan::WheelOptions> chosen = prompts_.chooseWheel(this, last);
        if (!chosen) {
            return;
        }
        wheelOptions_ = *chosen;
        const QString path = ChooseExport(Texts::tr("Export degree wheel"), Texts::tr("PDF at 1:1, pictures (*.pdf *.svg *.png)"),
                                          "wheel", {"pdf", "svg", "png"});
        Export(path, [&](plan::ReadOnly readOnly) {
            return ExportWheel(document_, wheelOptions_, path, readOnly, printerScale_);
        });
    });
    AddAction(exportMenu, plan::CommandId::ExportCones, [this] {
        const QString path = ChooseExport(Texts::tr("Export pipe cones"), Texts::tr("PDF at 1:1, pictures (*.pdf *.svg *.png)"),
                                          "cones", {"pdf", "svg", "png"});
        Export(path, [&](plan::ReadOnly readOnly) {
            return ExportCones(document_, separator_(), path, readOnly, printerScale_);
        });
    });
    exportMenu->addSeparator();
    AddAction(exportMenu, plan::CommandId::PrinterScale, [this] {
        if (const std::optional<plan::PrinterScale> chosen =
                prompts_.choosePrinterScale(this, printerScale_, separator_())) {
            printerScale_ = *chosen;
            QSettings().setValue(kScaleAcrossKey, printerScale_.x);
            QSettings().setValue(kScaleDownKey, printerScale_.y);
        }
    });
    AddAction(exportMenu, plan::CommandId::ExportCalibration, [this] {
        const QString path = ChooseExport(Texts::tr("Export printer calibration sheet"),
                                          Texts::tr("PDF at 1:1, pictures (*.pdf *.svg *.png)"), "calibration",
                                          {"pdf", "svg", "png"});
        Export(path, [&](plan::ReadOnly readOnly) {
            return ExportCalibration(printerScale_, separator_(), path, readOnly);
        });
    });
    AddAction(exportMenu, plan::CommandId::ExportCsv, [this] {
        const QString path = ChooseExport(Texts::tr("Export table"), Texts::tr("CSV (*.csv)"), "ports", {"csv"});
        Export(path, [&](plan::ReadOnly readOnly) { return ExportCsv(document_, separator_(), path, readOnly); });
    });
    file->addSeparator();
    AddAction(file, plan::CommandId::Quit, [this] { close(); });
}

void PlanWindow::BuildEditMenu()
{
    QMenu* edit = AddMenu(nullptr, plan::WordsOf(plan::ShownWord::EditMenu).source);
    // Undo and redo run through the dispatch point like every other step;
    // their texts name the step and are kept by UpdateUndoActions.
    undo_ = edit->addAction(QString());
    undo_->setShortcuts(ShortcutsOf(plan::CommandOf(plan::CommandId::Undo)));
    QObject::connect(undo_, &QAction::triggered, this, [this] { Run([this] { document_.Undo(); }); });
    redo_ = edit->addAction(QString());
    redo_->setShortcuts(ShortcutsOf(plan::CommandOf(plan::CommandId::Redo)));
    QObject::connect(redo_, &QAction::triggered, this, [this] { Run([this] { document_.Redo(); }); });
    actions_.emplace_back(plan::CommandId::Undo, undo_);
    actions_.emplace_back(plan::CommandId::Redo, redo_);
    Translate([this] { UpdateUndoActions(); });
    QObject::connect(&document_, &PlanDocument::historyChanged, this, [this] { UpdateUndoActions(); });
    edit->addSeparator();
    using Row = std::optional<std::size_t>;
    AddAction(edit, plan::CommandId::AddPort, [this] {
        // Below the current row, or at the end.
        ChangePorts([this](Row row) { return document_.AddPort(row); });
    });
    AddAction(edit, plan::CommandId::DuplicatePort, [this] {
        ChangePorts([this](Row row) { return row ? document_.DuplicatePort(*row) : std::nullopt; });
    });
    // Delete clears the current cell, as in a spreadsheet; removing a whole
    // port takes a key of its own.
    AddAction(edit, plan::CommandId::RemovePort, [this] {
        ChangePorts([this](Row row) { return row ? document_.RemovePort(*row) : std::nullopt; });
    });
    AddAction(edit, plan::CommandId::MoveUp, [this] {
        ChangePorts([this](Row row) { return row ? document_.MovePort(*row, -1) : std::nullopt; });
    });
    AddAction(edit, plan::CommandId::MoveDown, [this] {
        ChangePorts([this](Row row) { return row ? document_.MovePort(*row, 1) : std::nullopt; });
    });
    BuildChangeActions(edit);
}

void PlanWindow::BuildLanguageMenu()
{
    // The language: the system's, or one chosen here and remembered.
    QMenu* language = AddMenu(nullptr, QT_TRANSLATE_NOOP("PlanWindow", "&Language"));
    auto* choices = new QActionGroup(this);
    for (const LanguageChoice choice : {LanguageChoice::System, LanguageChoice::German, LanguageChoice::English}) {
        QAction* action = language->addAction(QString());
        action->setCheckable(true);
        action->setChecked(choice == StoredLanguageChoice());
        action->setData(static_cast<int>(choice));
        choices->addAction(action);
        Translate([action, choice] { action->setText(LanguageChoiceName(choice)); });
        QObject::connect(action, &QAction::triggered, this, [this, choice] { Run([this, choice] { UseLanguage(choice); }); });
    }
}

void PlanWindow::BuildHelpMenu()
{
    QMenu* help = AddMenu(nullptr, QT_TRANSLATE_NOOP("PlanWindow", "&Help"));
    AddAction(help, plan::CommandId::Guide,
        [this] { prompts_.showText(this, Texts::tr("Guide"), GuideText()); });
    AddAction(help, plan::CommandId::About,
        [this] { prompts_.showText(this, Texts::tr("About portcalc-plan"), AboutText()); });
}

QString PlanWindow::ChooseExport(const QString& title, const QString& filter, const char* part,
                                 const QStringList& suffixes)
{
    // A name from the plan's ("RS125 race-timing.png"), with what a file
    // name cannot hold replaced.
    QString base = QString::fromStdString(document_.Plan().name).trimmed();
    for (QChar& c : base) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) {
            c = QLatin1Char('-');
        }
    }
    if (base.isEmpty() || base.startsWith(QLatin1Char('.'))) {
        base = QStringLiteral("port-plan") + base;
    }
    const QString suggested = base + QLatin1Char('-') + QLatin1String(part) + QLatin1Char('.') + suffixes.front();
    QString path = prompts_.chooseExport(this, title, filter, suggested);
    // "stock-report" becomes "stock-report.pdf": the format is the file's suffix.
    if (!path.isEmpty() && !suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive)) {
        path += QLatin1Char('.') + suffixes.front();
    }
    return path;
}

}  // namespace portcalc::planwin
