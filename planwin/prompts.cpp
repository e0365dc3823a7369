// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Prompts)
};

}  // namespace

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
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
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
    p.editText = [](QWidget* parent, const QString& title, const QString& text) -> std::optional<QString> {
        bool ok = false;
        const QString edited = QInputDialog::getMultiLineText(parent, title, title, text, &ok);
        return ok ? std::optional(edited) : std::nullopt;
    };
    return p;
}

}  // namespace portcalc::planwin
