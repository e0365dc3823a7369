// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>

namespace portcalc::planwin {

// Figures shown in a label that has a caption as its accessible name
// ("Totals"): the name replaces a label's text for a screen reader, so the
// figures go into its description too, and are read after the caption.
void ShowFigures(QLabel& label, const QString& text);

}  // namespace portcalc::planwin
