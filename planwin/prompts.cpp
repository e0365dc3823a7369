// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "number_format.h"
#include "plan_messages.h"

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Prompts)
};

}  // namespace

void FitDialogToScreen(QDialog& dialog, QSize wanted)
{
    const QScreen* screen = dialog.parentWidget() != nullptr ? dialog.parentWidget()->screen() : dialog.screen();
    if (screen != nullptr) {
        // Room for the dialog's own title bar and frame as well.
        const QSize room = screen->availableGeometry().size() - QSize(40, 80);
        wanted = wanted.boundedTo(room);
    }
    dialog.resize(wanted);
}

TextDialog::TextDialog(QWidget* parent, const QString& title, const QString& text) : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* view = new QPlainTextEdit(this);
    view->setObjectName(QStringLiteral("text"));
    view->setReadOnly(true);
    view->setPlainText(text);
    view->setTabChangesFocus(true);
    view->setAccessibleName(title);
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // A read-only text takes no Enter of its own: it closes, as a box's OK.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Return), this);
    QObject::connect(close, &QShortcut::activated, this, &QDialog::accept);
    FitDialogToScreen(*this, QSize(720, 640));
}

NotesDialog::NotesDialog(QWidget* parent, const QString& title, const QString& text)
    : QDialog(parent), editor_(new QPlainTextEdit(this))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    editor_->setObjectName(QStringLiteral("notes"));
    editor_->setPlainText(text);
    editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editor_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor_->setTabChangesFocus(true);
    editor_->setAccessibleName(title);
    layout->addWidget(editor_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setToolTip(Texts::tr("Ctrl+Enter"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* ok = new QShortcut(key, this);
        QObject::connect(ok, &QShortcut::activated, this, &QDialog::accept);
    }
    FitDialogToScreen(*this, QSize(640, 420));
}

QString NotesDialog::Text() const { return editor_->toPlainText(); }

namespace {

// Under a dialog's fields: where a refusal is said, then OK and Cancel.
void AddProblemAndButtons(QDialog& dialog, QVBoxLayout& layout, QLabel& problem, const QString& name)
{
    problem.setObjectName(name);
    problem.setTextFormat(Qt::PlainText);
    problem.setWordWrap(true);
    layout.addWidget(&problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

}  // namespace

WheelDialog::WheelDialog(QWidget* parent, const plan::WheelOptions& last)
    : QDialog(parent), options_(last), diameter_(new QLineEdit(this)), ignition_(new QLineEdit(this)),
      problem_(new QLabel(this))
{
    setWindowTitle(Texts::tr("Degree wheel"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    diameter_->setObjectName(QStringLiteral("wheelDiameter"));
    ignition_->setObjectName(QStringLiteral("wheelIgnition"));
    diameter_->setText(QString::fromStdString(plan::EditableNumber(last.diameterMm, 1, last.separator)));
    if (last.ignitionBtdc) {
        ignition_->setText(QString::fromStdString(plan::EditableNumber(*last.ignitionBtdc, 1, last.separator)));
    }
    form->addRow(Texts::tr("&Diameter mm"), diameter_);
    form->addRow(Texts::tr("&Ignition ° before TDC (empty: none)"), ignition_);
    diameter_->setAccessibleName(Texts::tr("Diameter mm"));
    ignition_->setAccessibleName(Texts::tr("Ignition ° before TDC"));
    layout->addLayout(form);
    AddProblemAndButtons(*this, *layout, *problem_, QStringLiteral("wheelProblem"));
}

void WheelDialog::accept()
{
    const auto problem = plan::ReadWheelOptions(diameter_->text().toStdString(), ignition_->text().toStdString(),
                                                options_.separator, options_);
    if (problem) {
        const QString field = problem->option == plan::WheelOption::Diameter ? Texts::tr("Diameter mm")
                                                                             : Texts::tr("Ignition ° before TDC");
        problem_->setText(field + QStringLiteral(": ") + SaidText(problem->why));
        (problem->option == plan::WheelOption::Diameter ? diameter_ : ignition_)->setFocus();
        return;
    }
    QDialog::accept();
}

PrinterScaleDialog::PrinterScaleDialog(QWidget* parent, const plan::PrinterScale& last, calc::DecimalSeparator separator)
    : QDialog(parent), scale_(last), separator_(separator), across_(new QLineEdit(this)), down_(new QLineEdit(this)),
      problem_(new QLabel(this))
{
    setWindowTitle(Texts::tr("Printer scale"));
    auto* layout = new QVBoxLayout(this);
    auto* explained = new QLabel(Texts::tr("Print the calibration sheet at 100 % and measure its 100 mm bars: each "
                                           "factor is 100 / the length measured, in mm. The port map, the degree "
                                           "wheel and the pipe cones are then drawn that much larger."),
                                 this);
    explained->setTextFormat(Qt::PlainText);
    explained->setWordWrap(true);
    layout->addWidget(explained);
    auto* form = new QFormLayout();
    across_->setObjectName(QStringLiteral("scaleAcross"));
    down_->setObjectName(QStringLiteral("scaleDown"));
    across_->setText(QString::fromStdString(plan::EditableNumber(last.x, 4, separator)));
    down_->setText(QString::fromStdString(plan::EditableNumber(last.y, 4, separator)));
    form->addRow(Texts::tr("&Across"), across_);
    form->addRow(Texts::tr("&Down"), down_);
    across_->setAccessibleName(Texts::tr("Across"));
    down_->setAccessibleName(Texts::tr("Down"));
    layout->addLayout(form);
    AddProblemAndButtons(*this, *layout, *problem_, QStringLiteral("scaleProblem"));
    FitDialogToScreen(*this, QSize(460, 260));
}

void PrinterScaleDialog::accept()
{
    if (const auto problem = plan::ReadPrinterScale(across_->text().toStdString(), down_->text().toStdString(),
                                                    separator_, scale_)) {
        problem_->setText((problem->down ? Texts::tr("Down") : Texts::tr("Across")) + QStringLiteral(": ") +
                          SaidText(problem->why));
        (problem->down ? down_ : across_)->setFocus();
        return;
    }
    QDialog::accept();
}

Prompts QtPrompts()
{
    Prompts p;
    p.askUnsaved = [](QWidget* parent, const QString& question) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save: return UnsavedAnswer::Save;
        case QMessageBox::Discard: return UnsavedAnswer::Discard;
        default: return UnsavedAnswer::Cancel;
        }
    };
    p.askReplace = [](QWidget* parent, const QString& question) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), question,
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
    p.showError = [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    p.showText = [](QWidget* parent, const QString& title, const QString& text) {
        TextDialog dialog(parent, title, text);
        dialog.exec();
    };
    p.chooseFile = [](QWidget* parent, bool forSaving) {
        const QString filter = forSaving ? Texts::tr("Port plans (*.portplan.json)")
                                         : Texts::tr("Port plans (*.portplan.json);;Reference sets and other JSON (*.json)");
        QString path = forSaving ? QFileDialog::getSaveFileName(parent, Texts::tr("Save port plan"), {}, filter)
                                 : QFileDialog::getOpenFileName(parent, Texts::tr("Open port plan"), {}, filter);
        if (forSaving && !path.isEmpty() && !path.endsWith(QStringLiteral(".portplan.json"))) {
            path += QStringLiteral(".portplan.json");
        }
        return path;
    };
    p.chooseExport = [](QWidget* parent, const QString& title, const QString& filter, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter);
    };
    p.chooseWheel = [](QWidget* parent, const plan::WheelOptions& last) -> std::optional<plan::WheelOptions> {
        WheelDialog dialog(parent, last);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.Options();
    };
    p.choosePrinterScale = [](QWidget* parent, const plan::PrinterScale& last,
                              calc::DecimalSeparator separator) -> std::optional<plan::PrinterScale> {
        PrinterScaleDialog dialog(parent, last, separator);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.Scale();
    };
    p.editText = [](QWidget* parent, const QString& title, const QString& text) -> std::optional<QString> {
        NotesDialog dialog(parent, title, text);
        return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Text()) : std::nullopt;
    };
    return p;
}

}  // namespace portcalc::planwin
