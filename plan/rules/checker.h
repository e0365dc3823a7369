// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "rules.h"

namespace portcalc::plan {

// Walks a plan's values in order and keeps the first rule one breaks: a
// file or an edit is told of one problem, the first a reader meets.
class Checker {
public:
    std::optional<PlanProblem> problem;

    // Records the first problem only; later checks see it and pass.
    bool Fail(std::optional<std::size_t> port, const std::string& key, Rule rule, double low = 0, double high = 0)
    {
        if (!problem) {
            problem = PlanProblem{port, key, rule, low, high, std::nullopt, {}, {}, U'.'};
        }
        return false;
    }

    bool Length(std::optional<std::size_t> port, const std::string& key, double value)
    {
        if (!(value > 0)) {
            return Fail(port, key, Rule::GreaterThanZero);
        }
        if (!(value >= kMinLengthMm && value <= kMaxLengthMm)) {
            return Fail(port, key, Rule::LengthRange, kMinLengthMm, kMaxLengthMm);
        }
        return true;
    }

    bool Within(std::optional<std::size_t> port, const std::string& key, double value, double limit)
    {
        if (!(std::fabs(value) <= limit)) {
            return Fail(port, key, Rule::SignedLengthRange, -limit, limit);
        }
        return true;
    }
};

}  // namespace portcalc::plan
