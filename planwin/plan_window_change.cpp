// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Before and after, the change previewed, and the reference figures: what a
// tuner decides with.

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "number_format.h"
#include "pane_view.h"
#include "plan_messages.h"
#include "plan_window.h"
#include "port_map_view.h"
#include "profile.h"
#include "readable_label.h"
#include "reference_table.h"

namespace portcalc::planwin {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanWindow)
};

const QString kUnitKey = QStringLiteral("staUnit");

}  // namespace

void PlanWindow::BuildChangePanel(QWidget* parent, QBoxLayout* into)
{
    change_ = new QLabel(parent);
    change_->setObjectName(QStringLiteral("change"));
    change_->setTextFormat(Qt::PlainText);
    change_->setWordWrap(true);
    change_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    apply_ = new QPushButton(parent);
    apply_->setObjectName(QStringLiteral("applyPreview"));
    Translate([this] {
        change_->setAccessibleName(Texts::tr("Change previewed"));
        apply_->setText(Texts::tr("Apply (F9)"));
        apply_->setToolTip(Texts::tr("Makes the previewed change, as one step that Undo takes back"));
    });
    QObject::connect(apply_, &QPushButton::clicked, this, [this] { Run([this] { ApplyPreview(); }); });
    change_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    into->addWidget(change_);
    auto* row = new QHBoxLayout();
    row->addWidget(apply_);
    row->addStretch(1);
    into->addLayout(row);
}

QWidget* PlanWindow::BuildReferencePage(QWidget* parent)
{
    reference_ = new QLabel(parent);
    reference_->setObjectName(QStringLiteral("reference"));
    reference_->setTextFormat(Qt::PlainText);
    reference_->setWordWrap(true);
    reference_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reference_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reference_->setFocusPolicy(Qt::StrongFocus);
    // A monospaced font lines the columns up.
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    reference_->setFont(fixed);
    Translate([this] { reference_->setAccessibleName(WordText(plan::ShownWord::ReferenceFigures)); });
    if (QSettings().value(kUnitKey).toString() == QLatin1String(plan::UnitKey(plan::StaUnit::SecondCm2PerCm3))) {
        unit_ = plan::StaUnit::SecondCm2PerCm3;
    }
    return reference_;
}

void PlanWindow::BuildChangeActions(QMenu* edit)
{
    edit->addSeparator();
    AddAction(edit, plan::CommandId::SetBaseline,
              [this] { SetBaseline(); });
    AddAction(edit, plan::CommandId::CompareWithFile,
              [this] {
                  const QString path = prompts_.chooseFile(this, false);
                  if (!path.isEmpty()) {
                      CompareWithFile(path);
                  }
              });
    AddAction(edit, plan::CommandId::ClearBaseline, [this] { ClearBaseline(); });
    AddAction(edit, plan::CommandId::ApplyPreview,
              [this] { ApplyPreview(); });
    AddAction(edit, plan::CommandId::Notes,
              [this] { EditNotes(); });
}

void PlanWindow::BuildViewMenu()
{
    QMenu* view = AddMenu(nullptr, QT_TRANSLATE_NOOP("PlanWindow", "&View"));
    AddAction(view, plan::CommandId::ShowDiagrams,
              [this] { ShowPage(Page::Diagrams); });
    AddAction(view, plan::CommandId::ShowPortMap,
              [this] { ShowPage(Page::PortMap); });
    AddAction(view, plan::CommandId::ShowReference,
              [this] { ShowPage(Page::Reference); });
    AddAction(view, plan::CommandId::ShowHeadAndPipe,
              [this] { ShowPage(Page::EngineParts); });
    view->addSeparator();
    AddAction(view, plan::CommandId::JenningsReference, [this] { UseJenningsReference(); });
    AddAction(view, plan::CommandId::ReferenceFile, [this] {
        const QString path = prompts_.chooseFile(this, false);
        if (!path.isEmpty()) {
            UseReferenceFile(path);
        }
    });
    view->addSeparator();
    auto* units = new QActionGroup(this);
    for (const plan::StaUnit unit : {plan::StaUnit::SecondsPerMetre, plan::StaUnit::SecondCm2PerCm3}) {
        QAction* action = view->addAction(QString());
        Translate([action, unit] { action->setText(Texts::tr("STA in %1").arg(QString::fromUtf8(plan::UnitText(unit)))); });
        action->setCheckable(true);
        action->setChecked(unit == unit_);
        units->addAction(action);
        QObject::connect(action, &QAction::triggered, this, [this, unit] { Run([this, unit] { UseStaUnit(unit); }); });
    }
    // The plan's own unit for lengths: a step of the plan, undone with it.
    view->addSeparator();
    auto* lengths = new QActionGroup(this);
    for (const plan::LengthUnit unit : {plan::LengthUnit::Mm, plan::LengthUnit::In}) {
        const auto id = unit == plan::LengthUnit::Mm ? plan::CommandId::LengthsInMm : plan::CommandId::LengthsInInches;
        QAction* action = AddAction(view, id, [this, unit] {
            if (auto problem = document_.SetLengthUnit(unit)) {
                statusBar()->showMessage(*problem, 8000);
            }
        });
        action->setCheckable(true);
        lengths->addAction(action);
        lengthActions_.push_back({unit, action});
    }
    ShowLengthUnit();
}

void PlanWindow::ShowLengthUnit()
{
    for (const auto& [unit, action] : lengthActions_) {
        action->setChecked(unit == document_.Plan().lengthUnit);
    }
}

void PlanWindow::ShowPage(Page page)
{
    pages_->setCurrentIndex(static_cast<int>(page));
    // The keyboard goes where the page is: the map takes no keys, the table
    // moves ports on it (the Place column).
    if (page == Page::Reference) {
        reference_->setFocus();
    }
    if (page == Page::EngineParts) {
        engineParts_->Field(plan::FieldId::HeadVolume)->setFocus();
    }
}

void PlanWindow::SetBaseline()
{
    if (auto problem = document_.BaselineFromCurrent()) {
        statusBar()->showMessage(*problem, 8000);
        return;
    }
    statusBar()->showMessage(WordText(plan::ShownWord::BaselineSet), 8000);
}

bool PlanWindow::CompareWithFile(const QString& path)
{
    plan::Plan other;
    try {
        other = plan::ReadProfile(PathBytes(path));
    } catch (const plan::ProfileError& e) {
        prompts_.showError(this, QString::fromStdString(e.what()));
        return false;
    }
    if (auto problem = document_.CompareWith(other, QFileInfo(path).fileName().toStdString())) {
        prompts_.showError(this, *problem);
        return false;
    }
    return true;
}

void PlanWindow::ClearBaseline()
{
    if (!document_.Plan().baseline) {
        return;
    }
    if (auto problem = document_.ClearBaseline()) {
        statusBar()->showMessage(*problem, 8000);
    }
}

bool PlanWindow::ApplyPreview()
{
    if (!preview_) {
        statusBar()->showMessage(
            WordText(plan::ShownWord::NothingToApply), 8000);
        return false;
    }
    const std::optional<std::size_t> row =
        CurrentRow() < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(CurrentRow()));
    const plan::Phrase step = preview_->step;
    plan::Plan next = preview_->result.plan;
    if (auto problem = document_.Change(std::move(next), step, row)) {
        statusBar()->showMessage(*problem, 8000);
        return false;
    }
    statusBar()->showMessage(WordText(plan::ShownWord::Done).arg(SaidText(step)), 8000);
    return true;
}

void PlanWindow::EditNotes()
{
    const auto edited = prompts_.editText ? prompts_.editText(this, WordText(plan::ShownWord::Notes),
                                                              QString::fromStdString(document_.Plan().notes))
                                          : std::nullopt;
    if (!edited) {
        return;
    }
    if (auto problem = document_.SetNotes(edited->toStdString())) {
        prompts_.showError(this, *problem);
    }
}

void PlanWindow::RefreshChange()
{
    const std::optional<std::size_t> row =
        CurrentRow() < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(CurrentRow()));
    preview_ = PreviewChange(document_, row, separator_());
    RefreshEnabled();
    ShowPanes(*change_, {plan::PreviewPane(document_.Session(), row, WindowReader(separator_(), document_.Plan().lengthUnit))},
              true);
    circle_->Describe();
    circle_->update();
    curve_->update();
}

Ghosts PlanWindow::CurrentGhosts() const
{
    Ghosts ghosts;
    if (const auto& baseline = document_.Baseline()) {
        ghosts.push_back({Ghost::Kind::Baseline, baseline->figures, document_.BaselineCurve()});
    }
    if (preview_) {
        ghosts.push_back({Ghost::Kind::Preview, preview_->result.figures, preview_->curve});
    }
    return ghosts;
}

void PlanWindow::UseJenningsReference()
{
    referenceFile_.reset();
    RefreshReference();
    ShowPage(Page::Reference);
}

bool PlanWindow::UseReferenceFile(const QString& path)
{
    try {
        referenceFile_ = plan::ReadReferenceFile(PathBytes(path));
    } catch (const plan::ProfileError& e) {
        prompts_.showError(this, QString::fromStdString(e.what()));
        return false;
    } catch (const std::invalid_argument& e) {
        prompts_.showError(this, ShownPath(PathBytes(path)) + QStringLiteral(": ") + QString::fromStdString(e.what()));
        return false;
    } catch (const plan::FigureError& e) {
        prompts_.showError(this, ShownPath(PathBytes(path)) + QStringLiteral(": ") + QString::fromStdString(e.what()));
        return false;
    }
    RefreshReference();
    ShowPage(Page::Reference);
    return true;
}

void PlanWindow::UseStaUnit(plan::StaUnit unit)
{
    unit_ = unit;
    QSettings().setValue(kUnitKey, QString::fromLatin1(plan::UnitKey(unit)));
    RefreshReference();
}

void PlanWindow::RefreshReference()
{
    const plan::Reference reference = referenceFile_ ? *referenceFile_ : plan::JenningsReference();
    const plan::ReferenceTable t =
        plan::ReferenceTableOf(document_.Figures(), document_.Plan().engine.rpm, reference, unit_, separator_());
    auto said = [](const std::vector<plan::Phrase>& row) {
        QStringList cells;
        for (const plan::Phrase& cell : row) {
            cells.push_back(SaidText(cell));
        }
        return cells;
    };
    std::vector<QStringList> table = {said(t.header)};
    for (const auto& row : t.rows) {
        table.push_back(said(row));
    }
    std::vector<qsizetype> widths(static_cast<std::size_t>(table[0].size()), 0);
    for (const QStringList& row : table) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], row[c].size());
        }
    }
    QStringList lines;
    for (const plan::Phrase& line : t.title) {
        lines.push_back(SaidText(line));
    }
    lines.push_back(QString());
    for (const QStringList& row : table) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const int w = static_cast<int>(widths[static_cast<std::size_t>(c)]);
            line += (c == 0 ? row[c].leftJustified(w) : row[c].rightJustified(w)) + QStringLiteral("   ");
        }
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);  // the first column may be blank: only the end is trimmed
        }
        lines.push_back(line);
    }
    for (const plan::Phrase& line : t.unmatched) {
        lines.push_back(SaidText(line));
    }
    lines.push_back(QString());
    for (const plan::Phrase& line : t.notes) {
        lines.push_back(SaidText(line));
    }
    ShowFigures(*reference_, lines.join(QLatin1Char('\n')));
}

}  // namespace portcalc::planwin
