// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "totals_pane.h"

#include "drawing.h"
#include "number_format.h"
#include "plan_columns.h"
#include "port_map.h"

namespace portcalc::plan {

std::vector<Phrase> TotalsLines(const Plan& plan, const PlanFigures& figures, const Reader& reader)
{
    const calc::DecimalSeparator separator = reader.separator;
    std::vector<Phrase> lines = {SweptVolume(figures, separator)};
    for (const Phrase& sentence : Totals(figures, reader)) {
        lines.push_back(sentence);
    }
    for (const Phrase& sentence : MapWarningWords(plan, figures, separator)) {
        lines.push_back(sentence);
    }
    if (figures.deckWithGasketMm) {
        for (const PortFigures& port : figures.ports) {
            lines.push_back(Phrase::Of({"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "%1: %2° with the gasket")},
                                       {Phrase::Text(IsolatedName(port.name)),
                                        Phrase::Text(Fixed(port.timingWithGasketDeg.value_or(0), 2, separator))}));
        }
    }
    return lines;
}

}  // namespace portcalc::plan
