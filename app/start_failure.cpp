// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_failure.h"

#include <string_view>

namespace portcalc::app {
namespace {

// These are compared letter for letter, case included, with the wording of Qt's messages; text
// that differs falls through to the general explanation.
constexpr std::string_view kNoDisplayPrefix = "could not connect to display";
constexpr std::string_view kNoPluginPrefix = "Could not find the Qt platform plugin ";
constexpr std::string_view kAvailablePrefix = "Available platform plugins are:";
constexpr std::string_view kScreenAdvice =
    "Start it in a desktop session, or without a screen under xvfb-run.";

// Strips spaces and newlines at both ends, so " :0 \n" gives ":0". The result is a view into the
// caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \n");
    // Blank text has no first character to keep, and substr would throw on npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

// Without a newline, find gives npos and the whole text counts as the first line.
std::string FirstLine(std::string_view text) { return std::string(Trimmed(text.substr(0, text.find('\n')))); }

// The quoted name in 'Could not find the Qt platform plugin "bogus" in ""'.
std::string QuotedName(std::string_view message)
{
    const auto open = message.find('"');
    // A missing opening quote carries npos over, so one test covers both quotes. For "bogus" in ""
    // the quotes are at 0 and 6, which leaves the five characters from 1.
    const auto close = open == std::string_view::npos ? open : message.find('"', open + 1);
    if (close == std::string_view::npos) {
        return {};
    }
    return std::string(message.substr(open + 1, close - open - 1));
}

}  // namespace

std::string ExplainStartFailure(const std::string& program, const std::vector<QtLogLine>& logged,
                                const std::string& fatalMessage)
{
    // The first line recognised decides; the fatal message is the fallback when none is.
    for (const QtLogLine& line : logged) {
        const std::string_view message = line.message;
        if (message.starts_with(kNoDisplayPrefix)) {
            // What follows the prefix is the display's name: " :7" becomes ":7", and nothing is
            // left when none was named.
            const std::string display(Trimmed(message.substr(kNoDisplayPrefix.size())));
            if (display.empty()) {
                return program + ": no display is named (DISPLAY is not set), so none could be opened. " +
                       std::string(kScreenAdvice);
            }
            return program + ": the display \"" + display + "\" could not be opened. " + std::string(kScreenAdvice);
        }
        if (message.starts_with(kNoPluginPrefix)) {
            std::string explanation = program + ": the Qt platform plugin \"" + QuotedName(message.substr(kNoPluginPrefix.size())) +
                                      "\" could not be found.";
            // The list of plugins is looked for in the fatal message, not in the logged line;
            // without it the explanation ends after the plugin's name.
            if (const auto available = fatalMessage.find(kAvailablePrefix); available != std::string::npos) {
                explanation += " " + FirstLine(std::string_view(fatalMessage).substr(available));
            }
            return explanation;
        }
    }
    return program + ": the window system could not be started: " + FirstLine(fatalMessage);
}

}  // namespace portcalc::app
