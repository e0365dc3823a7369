// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "change_preview.h"

#include <QCoreApplication>

#include "number_format.h"
#include "plan_messages.h"
#include "preview.h"
#include "rules.h"

namespace portcalc::planwin {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanWindow)
};

constexpr int kCurveSteps = 360;

std::optional<ChangePreview> Evaluated(plan::Plan next)
{
    // A change that cannot be made is not previewed; the field or the cell
    // that asks for it already says why.
    if (plan::CheckPlan(next)) {
        return std::nullopt;
    }
    try {
        plan::PlanFigures figures = plan::EvaluatePlan(next);
        std::vector<plan::AreaSample> curve = plan::AreaCurve(next, kCurveSteps);
        return ChangePreview{{std::move(next), std::move(figures)}, std::move(curve), {}, {}};
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    } catch (const plan::FigureError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<ChangePreview> PreviewChange(const PlanDocument& document, std::optional<std::size_t> selectedRow,
                                           calc::DecimalSeparator separator)
{
    const plan::Plan& now = document.Plan();
    if (now.gasketChange) {
        auto preview = Evaluated(plan::WithGasketFitted(now));
        if (preview) {
            preview->step = WindowStep(QT_TRANSLATE_NOOP("PlanWindow", "Fit the gasket change"));
            for (const plan::Sentence& line : plan::GasketWords(now, document.Figures(), separator)) {
                preview->words.push_back(SentenceText(line));
            }
        }
        return preview;
    }
    if (!selectedRow || *selectedRow >= now.ports.size() || !now.ports[*selectedRow].wantedTiming) {
        return std::nullopt;
    }
    const std::size_t row = *selectedRow;
    auto preview = Evaluated(plan::WithWantedTiming(now, row));
    if (preview) {
        const plan::PortFigures& port = document.Figures().ports[row];
        const QString name = ShownText(now.ports[row].name);
        preview->step = WindowStep(QT_TRANSLATE_NOOP("PlanWindow", "File %1 to its wanted timing"),
                                   {plan::Phrase::Text(now.ports[row].name)});
        preview->words.push_back(Texts::tr("%1 to %2°: %3")
                                     .arg(name, QString::fromStdString(plan::Fixed(*port.wantedTimingDeg, 2, separator)),
                                          SentenceText(plan::FileWords(port.fileMm.value_or(0), separator))));
    }
    return preview;
}

}  // namespace portcalc::planwin
