// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "number_text.h"
#include "plan_document.h"
#include "fields.h"
#include "squish_view.h"

// The head and the pipe beside the plan: the core's setup fields to type
// into, each committed as one step on Enter or when the focus leaves, and
// the figures that follow, in the window's language.

namespace portcalc::planwin {

class EnginePartsPage : public QWidget {
    Q_OBJECT

public:
    EnginePartsPage(PlanDocument& document, std::function<calc::DecimalSeparator()> separator, QWidget* parent);

    // The window's dispatch point and where a refusal is said.
    std::function<void(const std::function<void()>&)> dispatch;
    std::function<void(const QString&)> onRefused;

    // Fields and figures from the plan; a field being typed in keeps its text.
    void Refresh();
    void Retranslate();

    QLineEdit* Field(plan::FieldId id) const;
    std::vector<QLineEdit*> Fields() const;
    // From now on a field that loses the focus commits nothing: the window
    // around the page is going.
    void Detach();

private:
    void Commit(plan::FieldId id);

    PlanDocument& document_;
    std::function<calc::DecimalSeparator()> separator_;
    // The head's fields, then the pipe's, as the field table has them.
    std::vector<std::pair<const plan::Field*, QLineEdit*>> fields_;
    std::vector<QLabel*> labels_;
    QWidget* formsBox_ = nullptr;
    QScrollArea* formsScroll_ = nullptr;
    QLabel* headTitle_ = nullptr;
    QLabel* pipeTitle_ = nullptr;
    QLabel* figures_ = nullptr;
    SquishView* squish_ = nullptr;
};

}  // namespace portcalc::planwin
