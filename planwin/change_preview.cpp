// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "change_preview.h"

#include "plan_messages.h"

namespace portcalc::planwin {

std::optional<ChangePreview> PreviewChange(const PlanDocument& document, std::optional<std::size_t> selectedRow,
                                           calc::DecimalSeparator separator)
{
    std::optional<plan::ChangePreview> preview = document.Session().Preview(selectedRow, separator);
    if (!preview) {
        return std::nullopt;
    }
    ChangePreview shown{{std::move(preview->plan), std::move(preview->figures)}, std::move(preview->curve),
                        std::move(preview->step), {}};
    for (const plan::Phrase& line : preview->words) {
        shown.words.push_back(SaidText(line));
    }
    return shown;
}

}  // namespace portcalc::planwin
