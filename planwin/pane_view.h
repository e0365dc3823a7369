// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>
#include <vector>

#include "panes.h"

// The core's panes set as plain text in a label: the one view of the
// window's totals, before and after, preview, head and pipe.

namespace portcalc::planwin {

// Each pane's heading on a line of its own (but the first's, when the label
// bears it as its name), its paragraphs a line each, its tables in columns
// (words left, figures right, the last column as it comes), or what an
// empty pane says; panes apart by an empty line.
QString PanesText(const std::vector<plan::Pane>& panes, bool firstHeadingShown);

// The panes into `label`, for the eye and for a screen reader.
void ShowPanes(QLabel& label, const std::vector<plan::Pane>& panes, bool firstHeadingShown);

}  // namespace portcalc::planwin
