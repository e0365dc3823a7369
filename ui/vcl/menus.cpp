#include "menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "application.h"

namespace vcl {
namespace {

// No access keys: a '&' in a caption is shown as itself.
QString MenuText(const std::string& caption)
{
    return QString::fromStdString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

TMainMenu::TMainMenu(std::string name, QMenuBar* bar) : TComponent(std::move(name)), bar_(bar)
{
    bar_->setObjectName(QString::fromStdString(Name()));
    bar_->setNativeMenuBar(false);
}

void TMainMenu::Add(TMenuItem* item) { items_.push_back(item); }

TMenuItem::TMenuItem(std::string name, std::string caption)
    : TComponent(std::move(name)), caption_(std::move(caption))
{
}

void TMenuItem::AttachTo(TMainMenu& menu)
{
    menu_ = menu.Bar()->addMenu(MenuText(caption_));
    menu_->setObjectName(QString::fromStdString(Name()));
    action_ = menu_->menuAction();
    menu.Add(this);
}

void TMenuItem::AttachTo(TMenuItem& parent)
{
    action_ = parent.menu_->addAction(MenuText(caption_));
    action_->setObjectName(QString::fromStdString(Name()));
    QObject::connect(action_, &QAction::triggered, action_, [this] { DispatchEvent(OnClick, this); });
    parent.items_.push_back(this);
}

}  // namespace vcl
