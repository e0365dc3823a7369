// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_part_drawings.h"

#include "engine_parts.h"
#include "pipe_drawing.h"
#include "problem_words.h"

namespace portcalc::plan {

DrawingOrWhy PlanCones(const Plan& plan, const Reader& reader)
{
    if (!plan.pipe) {
        return {std::nullopt, Phrase::Of({"EngineParts", QT_TRANSLATE_NOOP("EngineParts",
                                                                           "The plan has no pipe: type into one of "
                                                                           "the pipe's fields under Head and pipe "
                                                                           "to lay one out.")})};
    }
    const EnginePartFigures parts = EvaluateEngineParts(plan);
    if (!parts.pipe) {
        return {std::nullopt, Explained(*parts.pipeProblem)};
    }
    PipeDrawingOptions options;
    options.weldAllowanceMm = plan.pipe->weldAllowanceMm;
    options.reader = reader;
    return {ConePatterns(*parts.pipe, options), std::nullopt};
}

}  // namespace portcalc::plan
