// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace portcalc::test {

// What a screen reader finds in a window: every accessible element below it,
// by role, with its name. Walked through Qt's accessibility interfaces, as an
// assistive tool walks them.
struct AccessibleElement {
    QAccessible::Role role;
    std::string name;
    std::string description;
};

inline void CollectAccessible(QAccessibleInterface* node, std::vector<AccessibleElement>& out, int depth = 0)
{
    if (!node || !node->isValid() || depth > 40 || node->state().invisible) {
        return;
    }
    out.push_back({node->role(), node->text(QAccessible::Name).toStdString(),
                   node->text(QAccessible::Description).toStdString()});
    for (int i = 0; i < node->childCount(); ++i) {
        CollectAccessible(node->child(i), out, depth + 1);
    }
}

inline std::vector<AccessibleElement> AccessibleElements(QWidget& window)
{
    std::vector<AccessibleElement> elements;
    CollectAccessible(QAccessible::queryAccessibleInterface(&window), elements);
    return elements;
}

// The controls a user acts on or reads values from: each needs a name.
inline bool NeedsAName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::Table:
    case QAccessible::ComboBox:
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::Graphic:
    case QAccessible::Chart:
        return true;
    default:
        return false;
    }
}

}  // namespace portcalc::test
