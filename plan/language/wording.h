// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

// Everything the plan says to people is worded here, in the core, once: an
// English source text marked for Qt's translation tools, with its figures
// and names apart. The window says it through Qt's translator, the browser
// page through the same catalogue, and the command line in English.

// Qt's translation tools find the marked texts in the core's files too; the
// core itself knows no Qt, so the marker only stands for its text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace portcalc::plan {

// A source text and the context its translation is filed under.
struct Words {
    const char* context;
    const char* source;
};

// Something to say: a marked text holding %1, %2, ... for its arguments, each
// itself a phrase; or, without a source, text as it stands (a name, a figure).
struct Phrase {
    Words words{nullptr, nullptr};
    std::vector<Phrase> arguments;
    std::string plain;
    // A label's access-key mark ("&Bore") is no part of it in a sentence.
    bool withoutAccessKey = false;

    static Phrase Text(std::string text);
    static Phrase Of(Words words, std::vector<Phrase> arguments = {});
};

// A source text in the language of whoever reads it (UTF-8).
using Translator = std::function<std::string(const char* context, const char* source)>;

// The phrase in the translator's language, its marks filled in one pass: an
// argument may be a port's name, and a "%2" in a name stays as it is.
std::string Say(const Phrase& phrase, const Translator& translate);

// In the source language: the command line's and the tests' words.
std::string English(const Phrase& phrase);
// The translator that keeps every source text.
const Translator& InEnglish();

// "&Bore" as "Bore": the access-key mark gone, a written "&&" kept as "&".
std::string WithoutAccessKey(const std::string& label);

// "%1" and so on filled into a text already translated.
std::string FillMarks(const std::string& text, const std::vector<std::string>& arguments);

}  // namespace portcalc::plan
