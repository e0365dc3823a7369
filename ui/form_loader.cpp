#include "form_loader.h"

#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>

#include "errors.h"
#include "resources.h"
#include "vcl/controls.h"
#include "vcl/jpeg_image.h"
#include "vcl/menus.h"

namespace portcalc::ui {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw Exception("Formular: " + what); }

QWidget* ParentWidget(const vcl::TForm& form, const std::string& parent)
{
    if (parent.empty()) {
        return form.Client();
    }
    auto* control = dynamic_cast<vcl::TControl*>(form.FindComponent(parent));
    if (control == nullptr) {
        Fail("unknown parent " + parent);
    }
    return control->Widget();
}

vcl::TControl* CreateControl(vcl::TForm& form, const ControlDescription& c)
{
    QWidget* parent = ParentWidget(form, c.parent);
    switch (c.kind) {
    case ControlKind::Label: {
        auto* label = form.Create<vcl::TLabel>(c.name, parent);
        if (c.font) {
            label->SetFont(*c.font);
        }
        label->SetBounds(c.left, c.top, c.width, c.height);
        label->SetCaption(c.caption);
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = form.Create<vcl::TEdit>(c.name, parent);
        edit->SetText(c.caption);
        return edit;
    }
    case ControlKind::Button: {
        auto* button = form.Create<vcl::TButton>(c.name, parent);
        button->SetCaption(c.caption);
        return button;
    }
    case ControlKind::GroupBox: {
        auto* box = form.Create<vcl::TGroupBox>(c.name, parent);
        box->SetCaption(c.caption);
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = form.Create<vcl::TRadioButton>(c.name, parent);
        radio->SetCaption(c.caption);
        radio->SetChecked(c.checked);
        return radio;
    }
    case ControlKind::Image: {
        auto* image = form.Create<vcl::TImage>(c.name, parent);
        const auto picture = res::Find(c.caption);
        image->SetPicture(vcl::DecodeJpeg(picture.data(), picture.size()));
        return image;
    }
    }
    Fail("unknown kind of " + c.name);
}

void ApplyLook(vcl::TControl& control, const ControlDescription& c)
{
    if (c.font && c.kind != ControlKind::Label) {
        control.SetFont(*c.font);
    }
    if (c.color != vcl::TColor::clDefault) {
        control.SetColor(c.color);
    }
    if (c.kind != ControlKind::Label) {
        control.SetBounds(c.left, c.top, c.width, c.height);
    }
    if (c.tabOrder < 0) {
        control.Widget()->setFocusPolicy(Qt::NoFocus);
    }
}

// Tab order within a parent, entering a group where the group stands.
void CollectTabChain(const FormDescription& d, const vcl::TForm& form, const std::string& parent,
                     std::vector<QWidget*>& chain)
{
    std::vector<const ControlDescription*> members;
    for (const ControlDescription& c : d.controls) {
        if (c.parent == parent && c.tabOrder >= 0) {
            members.push_back(&c);
        }
    }
    std::stable_sort(members.begin(), members.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    for (const ControlDescription* c : members) {
        if (c->kind == ControlKind::GroupBox) {
            CollectTabChain(d, form, c->name, chain);
        } else {
            chain.push_back(static_cast<vcl::TControl*>(form.FindComponent(c->name))->Widget());
        }
    }
}

void CreateMenu(vcl::TForm& form, const FormDescription& d)
{
    auto* menu = form.Create<vcl::TMainMenu>(d.menu, form.Window()->menuBar());
    for (const MenuItemDescription& m : d.menuItems) {
        auto* item = form.Create<vcl::TMenuItem>(m.name, m.caption);
        if (m.parent.empty()) {
            item->AttachTo(*menu);
        } else if (auto* parent = dynamic_cast<vcl::TMenuItem*>(form.FindComponent(m.parent))) {
            item->AttachTo(*parent);
        } else {
            Fail("unknown menu " + m.parent);
        }
    }
}

void BindEvent(const vcl::TForm& form, const EventBinding& e, const HandlerResolver& resolve)
{
    vcl::TNotifyEvent handler = resolve(e.handler);
    if (!handler || e.event != "OnClick") {
        Fail("cannot bind " + e.component + "." + e.event + " to " + e.handler);
    }
    if (auto* button = dynamic_cast<vcl::TButton*>(form.FindComponent(e.component))) {
        button->OnClick = std::move(handler);
    } else if (auto* item = dynamic_cast<vcl::TMenuItem*>(form.FindComponent(e.component))) {
        item->OnClick = std::move(handler);
    } else {
        Fail("no clickable component " + e.component);
    }
}

}  // namespace

void LoadForm(vcl::TForm& form, const FormDescription& d, const HandlerResolver& resolve)
{
    form.SetCaption(d.caption);
    form.SetColor(d.color);
    form.SetFont(d.font);
    CreateMenu(form, d);
    for (const ControlDescription& c : d.controls) {
        ApplyLook(*CreateControl(form, c), c);
    }
    std::vector<QWidget*> chain;
    CollectTabChain(d, form, "", chain);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
    if (!chain.empty()) {
        chain.front()->setFocus();  // no active control is named: the first in tab order
    }
    for (const EventBinding& e : d.events) {
        BindEvent(form, e, resolve);
    }
    form.SetBounds(d.left, d.top, d.width, d.height);
    form.TrackScrollRange();
}

}  // namespace portcalc::ui
