// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace portcalc::planwin {

// The short guide of the Help menu: what each figure means, its unit, and
// the sign of "file". In the language in force.
QString GuideText();

// About: the program, its version and its licence.
QString AboutText();

}  // namespace portcalc::planwin
