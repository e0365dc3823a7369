// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readable_label.h"

namespace portcalc::planwin {

void ShowFigures(QLabel& label, const QString& text)
{
    label.setText(text);
    label.setAccessibleDescription(text);
}

}  // namespace portcalc::planwin
