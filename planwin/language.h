// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace portcalc::planwin {

// The plan window speaks the system's language, or one the tuner chose.
enum class LanguageChoice { System, German, English };

// The choice kept in the settings; System when none was made.
LanguageChoice StoredLanguageChoice();
void StoreLanguageChoice(LanguageChoice choice);

// How the language menu names a choice: each language in its own words.
QString LanguageChoiceName(LanguageChoice choice);

// Puts the translations for the choice in force, ours and Qt's own (its
// buttons and file dialogs), in place of any installed before. Qt then tells
// every window that the language changed.
void InstallTranslations(LanguageChoice choice);

}  // namespace portcalc::planwin
