// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace portcalc::cli {

// Text for a terminal, with every character that could steer it shown as an
// escape instead: C0 controls other than tab, DEL and C1 controls as \xNN,
// bidirectional controls as \uNNNN, and bytes that are no UTF-8 as \xNN. A
// typed text can then neither move the cursor, retitle or clear the terminal,
// nor reverse the words around it. Everything else passes unchanged.
std::string TerminalSafe(std::string_view text);

// Characters that reorder the text around them (U+202E and its kin).
bool IsBidiControl(char32_t c);

// JSON text as nlohmann writes it, with what it leaves raw inside strings
// and a terminal would obey (DEL, C1 controls, bidirectional controls)
// written as \uXXXX escapes: the same JSON to a parser.
std::string JsonTerminalSafe(std::string json);

}  // namespace portcalc::cli
