// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt reading as a module the command-line program loads on demand.

#include "regional_settings.h"

extern "C" [[gnu::visibility("default")]] char32_t portcalc_qt_decimal_separator(const char* localeName)
{
    return portcalc::regional::QtDecimalSeparator(localeName);
}
