// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

#include "number_text.h"
#include "plan.h"
#include "plan_columns.h"
#include "rules.h"

// What the plan window says, in the language in force, and how it shows
// text that came from a user or a file.

namespace portcalc::planwin {

// "Row 3, Width mm: must be greater than 0": rows counted as the table
// shows them. A clash of names is said of `editedRow` when it is one of the
// two, the row the user just changed.
QString ProblemText(const plan::PlanProblem& problem, std::optional<std::size_t> editedRow = std::nullopt);

// A sentence of the plan (a line of the totals) in the window's language.
QString SentenceText(const plan::Sentence& sentence);

// A question the plan cannot answer, such as a gasket change that would
// move an edge past TDC or BDC.
QString QuestionText(const plan::QuestionError& error);

// "'12,5x' is not a number (the decimal separator is ',')."
QString NotANumberText(const QString& typed, calc::DecimalSeparator separator);

// At most sixty characters of what the user gave, in quotes.
QString QuotedText(const QString& text);

// A port's or plan's name as text to draw and to write into SVG and PDF:
// the characters XML 1.0 forbids (C0 controls but tab and line breaks,
// U+FFFE, U+FFFF, unpaired surrogates) become U+FFFD.
QString ShownText(const std::string& utf8);

// File names are the file system's bytes, whatever their encoding.
QString ShownPath(const std::string& path);
std::string PathBytes(const QString& path);

}  // namespace portcalc::planwin
