// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_loader.h"

#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>
#include <type_traits>

#include "errors.h"
#include "form1.h"
#include "resources.h"
#include "vcl/jpeg_image.h"

namespace portcalc::ui {
namespace {

// Turns a form description into live components: first the form's look, then menus, controls in
// list order, the tab chain, and last the bounds and scroll tracking. Each component is stored
// through its member pointer, and later entries find their parent through that same member, so a
// parent must come before its children. A description that breaks these rules ends in an
// exception, which leaves the form partly built.
[[noreturn]] void Fail(const std::string& what) { throw calc::Exception("Formular: " + what); }

// The form is captured by reference, so the event must not fire once the form is gone.
vcl::TNotifyEvent Bound(TForm1& form, Handler handler)
{
    return [&form, handler](vcl::TObject* sender) { (form.*handler)(sender); };
}

vcl::TControl* ControlIn(const TForm1& form, const ControlSlot& slot)
{
    // The explicit return type turns every alternative into the common base pointer, as std::visit
    // needs one result type.
    return std::visit([&form](auto member) -> vcl::TControl* { return form.*member; }, slot);
}

QWidget* ParentWidget(const TForm1& form, const ControlDescription& c)
{
    if (c.parent == nullptr) {
        return form.Client();
    }
    const vcl::TGroupBox* parent = form.*c.parent;
    // Detects a wrong order only if the window's members start out null.
    if (parent == nullptr) {
        Fail(std::string("the parent of ") + c.name + " is created after it");
    }
    return parent->Widget();
}

// Creates the control of the slot's kind and stores it in the slot.
template <typename T>
vcl::TControl* Create(TForm1& form, Member<T> slot, const ControlDescription& c, QWidget* parent)
{
    T* control = form.*slot = form.Create<T>(c.name, parent);
    if constexpr (std::is_same_v<T, vcl::TLabel>) {
        // A label sizes itself to its caption in its font, keeping its left
        // and top edge: font and bounds must be in place before the caption.
        if (c.font) {
            control->SetFont(*c.font);
        }
        control->SetBounds(c.left, c.top, c.width, c.height);
    }
    if constexpr (std::is_same_v<T, vcl::TEdit>) {
        control->SetText(c.caption);
    } else if constexpr (std::is_same_v<T, vcl::TImage>) {
        // When no "_2X" resource is found, a null image is passed on and SetPicture stays with the
        // normal one.
        const auto picture = res::Find(c.caption);
        const auto doubleSize = res::Find(c.caption + "_2X");
        control->SetPicture(vcl::DecodeJpeg(picture.data(), picture.size()),
                            doubleSize.empty() ? QImage() : vcl::DecodeJpeg(doubleSize.data(), doubleSize.size()));
    } else {
        control->SetCaption(c.caption);
    }
    if constexpr (std::is_same_v<T, vcl::TRadioButton>) {
        control->SetChecked(c.checked);
    }
    if constexpr (std::is_same_v<T, vcl::TButton>) {
        if (c.onClick != nullptr) {
            control->OnClick = Bound(form, c.onClick);
        }
    }
    return control;
}

// Labels got their font and bounds in Create. Setting the described bounds again here would undo
// the size they took from their caption.
void ApplyLook(vcl::TControl& control, const ControlDescription& c, bool isLabel)
{
    if (c.font && !isLabel) {
        control.SetFont(*c.font);
    }
    // clDefault leaves the palette untouched; converted by ToQColor it would paint the background
    // black.
    if (c.color != vcl::TColor::clDefault) {
        control.SetColor(c.color);
    }
    if (!isLabel) {
        control.SetBounds(c.left, c.top, c.width, c.height);
    }
    if (c.tabOrder < 0) {
        control.Widget()->setFocusPolicy(Qt::NoFocus);
    }
}

void CreateControl(TForm1& form, const ControlDescription& c)
{
    const bool isButton = std::holds_alternative<Member<vcl::TButton>>(c.slot);
    // Checked before anything is created, so a refused entry adds no control to the form.
    if (c.onClick != nullptr && !isButton) {
        Fail(std::string("no click to bind on ") + c.name);
    }
    QWidget* parent = ParentWidget(form, c);
    vcl::TControl* control =
        std::visit([&](auto slot) { return Create(form, slot, c, parent); }, c.slot);
    ApplyLook(*control, c, std::holds_alternative<Member<vcl::TLabel>>(c.slot));
}

// Tab order within a parent, entering a group where the group stands.
void CollectTabChain(const TForm1& form, const FormDescription& d, Member<vcl::TGroupBox> parent,
                     std::vector<QWidget*>& chain)
{
    std::vector<const ControlDescription*> members;
    for (const ControlDescription& c : d.controls) {
        // A group box with a negative tabOrder drops out here together with everything inside it,
        // because only collected groups are entered.
        if (c.parent == parent && c.tabOrder >= 0) {
            members.push_back(&c);
        }
    }
    // The stable sort keeps entries with equal tabOrder in description order.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    for (const ControlDescription* c : members) {
        // The group adds its members, not itself. With an edit at 0, a group at 1 holding two
        // radio buttons and a button at 2, the chain is edit, both radio buttons, button.
        if (const auto* group = std::get_if<Member<vcl::TGroupBox>>(&c->slot)) {
            CollectTabChain(form, d, *group, chain);
        } else {
            chain.push_back(ControlIn(form, c->slot)->Widget());
        }
    }
}

void CreateMenu(TForm1& form, const FormDescription& d)
{
    vcl::TMainMenu* menu = form.*d.menuBar.slot =
        form.Create<vcl::TMainMenu>(d.menuBar.name, form.Window()->menuBar());
    for (const MenuItemDescription& m : d.menuItems) {
        vcl::TMenuItem* item = form.*m.slot = form.Create<vcl::TMenuItem>(m.name, m.caption);
        if (m.parent == nullptr) {
            // An entry on the bar opens a menu and runs no command, so a handler there is refused.
            if (m.onClick != nullptr) {
                Fail(std::string("no click to bind on the menu ") + m.name);
            }
            item->AttachTo(*menu);
        } else if (vcl::TMenuItem* parent = form.*m.parent) {
            item->AttachTo(*parent);
            if (m.onClick != nullptr) {
                item->OnClick = Bound(form, m.onClick);
            }
        } else {
            Fail(std::string("the menu of ") + m.name + " is created after it");
        }
    }
}

}  // namespace

void LoadForm(TForm1& form, const FormDescription& d)
{
    form.SetCaption(d.caption);
    form.SetColor(d.color);
    // Must precede the controls: a label without its own font measures its caption in the
    // inherited one while it is being created.
    form.SetFont(d.font);
    CreateMenu(form, d);
    for (const ControlDescription& c : d.controls) {
        CreateControl(form, c);
    }
    std::vector<QWidget*> chain;
    CollectTabChain(form, d, nullptr, chain);
    // Links neighbours pairwise; a chain of three takes two calls, an empty or single one none.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
    if (!chain.empty()) {
        chain.front()->setFocus();  // no active control is named: the first in tab order
    }
    form.SetBounds(d.left, d.top, d.width, d.height);
    // Watches only the widgets that exist at this moment, so it has to follow the creation of all
    // controls.
    form.TrackScrollRange();
}

}  // namespace portcalc::ui
