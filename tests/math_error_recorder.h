// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "math_error.h"
#include "scoped_hook.h"

namespace portcalc::test {

// Records the texts of shown math error reports for the lifetime of the object.
class MathErrorRecorder {
public:
    std::vector<std::string> texts;

private:
    calc::ScopedHook<calc::MathErrorDisplay> hook_{&calc::SetMathErrorDisplay,
                                                   [this](const std::string& text) { texts.push_back(text); }};
};

}  // namespace portcalc::test
