// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan window's files: open, save, the recent ones, and closing.

#include "plan_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>

#include "plan_messages.h"

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanWindow)
};

const QString kGeometryKey = QStringLiteral("geometry");

}  // namespace

namespace {

constexpr int kRecentFiles = 8;
const QString kRecentKey = QStringLiteral("recentFiles");

}  // namespace

QStringList PlanWindow::RecentFiles() const { return QSettings().value(kRecentKey).toStringList(); }

void PlanWindow::Remember(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFiles) {
        files.removeLast();
    }
    QSettings().setValue(kRecentKey, files);
    RebuildRecentMenu();
}

void PlanWindow::RebuildRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = RecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The number is the access key; a file name is shown as it is.
        QString name = QFileInfo(files[i]).fileName();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setToolTip(files[i]);
        const QString path = files[i];
        QObject::connect(action, &QAction::triggered, this, [this, path] {
            Run([this, path] {
                if (MaybeSave()) {
                    OpenFile(path);
                }
            });
        });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

bool PlanWindow::OpenFile(const QString& path) { return OpenPath(PathBytes(path)); }

bool PlanWindow::OpenPath(const std::string& path)
{
    // Also called from main, before the event loop: nothing may escape.
    try {
        document_.Open(path);
    } catch (const std::exception& e) {
        prompts_.showError(this, QString::fromStdString(e.what()));
        return false;
    }
    statusBar()->showMessage(WordText(plan::ShownWord::Opened).arg(ShownPath(path)), 4000);
    Remember(ShownPath(path));
    return true;
}

bool PlanWindow::RefusedEntryStopsSaving()
{
    if (const auto& cell = model_.RefusedCell()) {
        const QString port = ShownText(document_.Plan().ports.at(static_cast<std::size_t>(cell->row)).name);
        prompts_.showError(this, Texts::tr("Nothing was saved: in row %1 (%2), %3 shows %4, which the plan refused: "
                                           "%5. Type a value it takes, then save.")
                                     .arg(cell->row + 1)
                                     .arg(port, model_.Header(cell->column), QuotedText(cell->text), cell->reason));
        table_->setCurrentIndex(model_.index(cell->row, cell->column));
        table_->setFocus();
        return true;
    }
    for (const auto& [id, field] : fields_) {
        if (field->property(kRefusedProperty).toBool()) {
            prompts_.showError(
                this, Texts::tr("Nothing was saved: %1 shows %2, which the plan does not take. Type a value it takes, "
                                "then save.")
                          .arg(QString::fromStdString(plan::LabelText(plan::FieldOf(id), WindowTranslator(), document_.Plan().lengthUnit)),
                               QuotedText(field->text())));
            field->setFocus();
            return true;
        }
    }
    return false;
}

bool PlanWindow::Save()
{
    if (RefusedEntryStopsSaving()) {
        return false;
    }
    if (document_.Path().empty()) {
        return SaveAs();
    }
    plan::ReadOnly readOnly = plan::ReadOnly::Refuse;
    if (!MayWrite(document_.Path(), readOnly)) {
        return false;
    }
    try {
        document_.SaveAs(document_.Path(), readOnly);
    } catch (const std::exception& e) {
        prompts_.showError(this, QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

bool PlanWindow::SaveAs()
{
    if (RefusedEntryStopsSaving()) {
        return false;
    }
    const QString path = prompts_.chooseFile(this, true);
    plan::ReadOnly readOnly = plan::ReadOnly::Refuse;
    if (path.isEmpty() || !MayWrite(PathBytes(path), readOnly)) {
        return false;
    }
    try {
        document_.SaveAs(PathBytes(path), readOnly);
    } catch (const std::exception& e) {
        prompts_.showError(this, QString::fromStdString(e.what()));
        return false;
    }
    Remember(path);
    return true;
}

bool PlanWindow::MayWrite(const std::string& path, plan::ReadOnly& readOnly)
{
    switch (plan::CanReplace(path)) {
    case plan::Replaceable::NotARegularFile:
        prompts_.showError(this, Texts::tr("%1 is not a regular file, and is left as it is").arg(ShownPath(path)));
        return false;
    case plan::Replaceable::ReadOnly:
        if (!prompts_.askReplace(this, Texts::tr("%1 is read-only. Replace it anyway?").arg(ShownPath(path)))) {
            return false;
        }
        readOnly = plan::ReadOnly::Replace;
        return true;
    case plan::Replaceable::Yes: return true;
    }
    return false;
}

void PlanWindow::Export(const QString& path, const std::function<QString(plan::ReadOnly readOnly)>& write)
{
    plan::ReadOnly readOnly = plan::ReadOnly::Refuse;
    if (path.isEmpty() || !MayWrite(PathBytes(path), readOnly)) {
        return;
    }
    if (const QString problem = write(readOnly); !problem.isEmpty()) {
        prompts_.showError(this, problem);
    }
}

bool PlanWindow::MaybeSave()
{
    if (!document_.Modified()) {
        return true;
    }
    switch (prompts_.askUnsaved(this, Texts::tr("The port plan has changes that are not saved. Save them?"))) {
    case UnsavedAnswer::Save: return Save();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: return false;
    }
    return false;
}

void PlanWindow::closeEvent(QCloseEvent* event)
{
    if (MaybeSave()) {
        QSettings().setValue(kGeometryKey, saveGeometry());
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace portcalc::planwin
