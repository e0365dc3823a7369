// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "number_text.h"
#include "plan_document.h"
#include "wording.h"

namespace portcalc::planwin {

// A change the tuner is weighing, before it is made: a gasket change typed
// into its field, or else the wanted timing of the selected port. The plan
// that would result, its figures and curve (the diagrams draw it as a
// ghost), what to do at the bench, and the name of the step that applies it.
struct ChangePreview {
    PlanDocument::Evaluated result;
    std::vector<plan::AreaSample> curve;
    plan::Phrase step;
    QStringList words;
};

std::optional<ChangePreview> PreviewChange(const PlanDocument& document, std::optional<std::size_t> selectedRow,
                                           calc::DecimalSeparator separator);

}  // namespace portcalc::planwin
