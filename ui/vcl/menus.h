#pragma once

#include <string>
#include <vector>

#include "component.h"

class QAction;
class QMenu;
class QMenuBar;

namespace vcl {

class TMenuItem;

class TMainMenu : public TComponent {
public:
    TMainMenu(std::string name, QMenuBar* bar);
    QMenuBar* Bar() const { return bar_; }
    const std::vector<TMenuItem*>& Items() const { return items_; }
    void Add(TMenuItem* item);

private:
    QMenuBar* bar_;
    std::vector<TMenuItem*> items_;
};

// A menu of the bar, or a command inside one.
class TMenuItem : public TComponent {
public:
    TMenuItem(std::string name, std::string caption);
    const std::string& Caption() const { return caption_; }
    const std::vector<TMenuItem*>& Items() const { return items_; }
    QAction* Action() const { return action_; }
    TNotifyEvent OnClick;

    // Places this item in the bar (a menu) or in a parent menu (a command).
    void AttachTo(TMainMenu& menu);
    void AttachTo(TMenuItem& parent);

private:
    std::string caption_;
    std::vector<TMenuItem*> items_;
    QMenu* menu_ = nullptr;
    QAction* action_ = nullptr;
};

}  // namespace vcl
