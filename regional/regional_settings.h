// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "number_text.h"

namespace portcalc::regional {

// The name of the numeric locale in force, read from the environment as it
// is now (LC_ALL, then LC_NUMERIC, then LANG), so a change while the program
// runs is seen; "C" when none is set.
std::string NumericLocaleName();

// The decimal separator of the regional settings, the same for both
// programs. The C library's locale answers where it is installed; where it
// is not (a minimal system often has none but C), Qt's own locale data does,
// so "de_DE.UTF-8" gives ',' either way. '.' for the C locale.
calc::DecimalSeparator ReadDecimalSeparator();

// Qt's decimal separator for a locale name. Two libraries provide it: one
// calls Qt directly (the window program has Qt loaded anyway), the other
// loads a small Qt module only when it is needed, so the command-line program
// starts without Qt.
char32_t QtDecimalSeparator(const std::string& localeName);

}  // namespace portcalc::regional
