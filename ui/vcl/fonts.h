// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>

#include "component.h"

namespace portcalc::vcl {

// The designed font where it exists, otherwise the nearest sans-serif at the
// same pixel height; Liberation Sans has the metrics the layout was made for.
QFont ToQFont(const TFont& font);

QColor ToQColor(TColor color);

}  // namespace portcalc::vcl
