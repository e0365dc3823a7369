// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wording.h"

namespace portcalc::plan {

// Builds phrases and turns them into text. Say works from the leaves up: it words each argument
// first, translates the source, then has FillMarks put the arguments in. A phrase without a source
// ends the recursion and never reaches the translator.
Phrase Phrase::Text(std::string text)
{
    Phrase p;
    p.plain = std::move(text);
    return p;
}

Phrase Phrase::Of(Words words, std::vector<Phrase> arguments)
{
    Phrase p;
    p.words = words;
    p.arguments = std::move(arguments);
    return p;
}

std::string WithoutAccessKey(const std::string& label)
{
    std::string text;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) {
            // Steps onto the character after the mark and copies it unexamined, so "&&" gives one
            // "&"; a lone "&" at the end stays.
            ++i;
        }
        text += label[i];
    }
    return text;
}

std::string FillMarks(const std::string& text, const std::vector<std::string>& arguments)
{
    // One pass, every place a mark stands, as Qt's arg() does: a sentence may
    // say a figure twice, and a name holding "%2" stays as it is.
    std::string said;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // One digit only: "%12" is the first argument followed by "2". A mark beyond the
            // arguments given is copied as it stands.
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < arguments.size()) {
                said += arguments[index];
                ++i;
                continue;
            }
        }
        said += text[i];
    }
    return said;
}

std::string Say(const Phrase& phrase, const Translator& translate)
{
    if (phrase.words.source == nullptr) {
        return phrase.plain;
    }
    std::vector<std::string> arguments;
    arguments.reserve(phrase.arguments.size());
    for (const Phrase& argument : phrase.arguments) {
        arguments.push_back(Say(argument, translate));
    }
    const std::string text = translate(phrase.words.context, phrase.words.source);
    // Access keys go before the marks are filled, so an "&" inside an argument survives.
    return FillMarks(phrase.withoutAccessKey ? WithoutAccessKey(text) : text, arguments);
}

const Translator& InEnglish()
{
    // Static, so the returned reference stays valid after the call.
    static const Translator source = [](const char*, const char* text) { return std::string(text); };
    return source;
}

std::string English(const Phrase& phrase) { return Say(phrase, InEnglish()); }

}  // namespace portcalc::plan
