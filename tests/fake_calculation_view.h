// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculate.h"
#include "press_calculate.h"

namespace portcalc::test {

// The window without widgets, its result label holding an earlier result:
// a command that stops early must leave it as it was.
struct FakeCalculationView : calc::HeadlessView {
    FakeCalculationView() { result = "previous"; }
};

// The four window states by name.
inline constexpr calc::WindowState kGermanDegrees{calc::Language::German, calc::Direction::DegreesToMm};
inline constexpr calc::WindowState kGermanMm{calc::Language::German, calc::Direction::MmToDegrees};
inline constexpr calc::WindowState kEnglishDegrees{calc::Language::English, calc::Direction::DegreesToMm};
inline constexpr calc::WindowState kEnglishMm{calc::Language::English, calc::Direction::MmToDegrees};

}  // namespace portcalc::test
