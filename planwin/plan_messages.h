// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "number_text.h"
#include "plan.h"
#include "plan_columns.h"
#include "reader.h"
#include "rules.h"
#include "shown_words.h"
#include "wording.h"

// What the plan window says, in the language in force, and how it shows
// text that came from a user or a file.

namespace portcalc::planwin {

// The core's words in the window's language, through Qt's translator.
plan::Translator WindowTranslator();
// The window's reader: its language, the separator in force, the plan's unit.
plan::Reader WindowReader(calc::DecimalSeparator separator, plan::LengthUnit unit = plan::LengthUnit::Mm);
QString SaidText(const plan::Phrase& phrase);
// The words the window and the page both show, in the window's language.
QString WordText(plan::ShownWord id);

// A step of the window's own, for the plan's history.
plan::Phrase WindowStep(const char* source, std::vector<plan::Phrase> arguments = {});


// At most sixty characters of what the user gave, in quotes.
QString QuotedText(const QString& text);

// A port's or plan's name as text to draw and to write into SVG and PDF:
// the characters XML 1.0 forbids (C0 controls but tab and line breaks,
// U+FFFE, U+FFFF, unpaired surrogates) become U+FFFD.
QString ShownText(const std::string& utf8);
// A name or the notes on paper: controls (C1 too) as U+FFFD, the whole set
// apart by an isolate, so that a right-to-left override in it turns nothing
// printed beside it.
QString PaperText(const std::string& utf8);

// File names are the file system's bytes, whatever their encoding.
QString ShownPath(const std::string& path);
std::string PathBytes(const QString& path);

}  // namespace portcalc::planwin
