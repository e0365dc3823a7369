// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "application.h"
#include "caption_text.h"

namespace portcalc::vcl {

TMainMenu::TMainMenu(std::string name, QMenuBar* bar) : TComponent(std::move(name)), bar_(bar)
{
    bar_->setObjectName(QString::fromStdString(Name()));
    bar_->setNativeMenuBar(false);
}

TMenuItem::TMenuItem(std::string name, std::string caption)
    : TComponent(std::move(name)), caption_(std::move(caption))
{
}

void TMenuItem::AttachTo(TMainMenu& menu)
{
    menu_ = menu.Bar()->addMenu(CaptionWithoutAccessKeys(caption_));
    menu_->setObjectName(QString::fromStdString(Name()));
}

void TMenuItem::AttachTo(TMenuItem& parent)
{
    if (parent.menu_ == nullptr) {
        throw calc::Exception("Menü: " + parent.Name() + " ist kein Menü der Menüleiste");
    }
    QAction* action = parent.menu_->addAction(CaptionWithoutAccessKeys(caption_));
    action->setObjectName(QString::fromStdString(Name()));
    QObject::connect(action, &QAction::triggered, action, [this] { DispatchEvent(OnClick, this); });
}

}  // namespace portcalc::vcl
