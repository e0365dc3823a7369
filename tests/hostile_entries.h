// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace portcalc::test {

// Texts pasted from forums, spreadsheets and chats into the stroke field, the
// other fields holding 110, 190 and 1,2 with "Ja" checked and ',' as the
// separator; what the user must then see.
struct HostileEntry {
    std::string name;
    std::string text;
    enum Outcome { Result, Rejected, Overflow, Warning } outcome;
    std::string result = {};          // for Result
    std::string onTerminal = {};      // how the command line shows the text, when it differs

    // The edit field holds at most 32,767 characters; the long texts here are ASCII.
    static constexpr std::size_t kEditMaxLength = 32767;
    std::string TextInWindow() const { return text.substr(0, kEditMaxLength); }

    // What the calculate command's error says, with the display's period.
    std::string MessageText() const { return Quoted(text); }

    // The window's box sets the typed text apart with a first-strong isolate.
    std::string WindowBoxText() const { return Quoted("\u2068" + TextInWindow() + "\u2069"); }

    // The command line shows control characters of the text escaped.
    std::string TerminalText() const { return Quoted(onTerminal.empty() ? text : onTerminal); }

private:
    std::string Quoted(const std::string& shown) const
    {
        return outcome == Overflow ? "Gleitkommaüberlauf." : "'" + shown + "' ist kein gültiger Gleitkommawert.";
    }
};

inline std::vector<HostileEntry> HostileEntries()
{
    const std::string kResult = "29,4772663696821";
    return {
        {"Empty", "", HostileEntry::Warning},
        {"BlanksOnly", "    ", HostileEntry::Rejected},
        {"Tab", "\t", HostileEntry::Rejected},
        {"TabBeforeNumber", "\t54,5", HostileEntry::Rejected},
        {"LoneSeparator", ",", HostileEntry::Result, "1,2"},
        {"BothSeparators", "54,5.0", HostileEntry::Rejected},
        {"OtherSeparator", "54.5", HostileEntry::Rejected},
        {"ThousandsGroups", "1.054,5", HostileEntry::Rejected},
        {"ThousandsBlank", "1 054,5", HostileEntry::Rejected},
        {"JustInsideExtended", "1E4932", HostileEntry::Overflow},
        {"BeyondExtended", "1E4933", HostileEntry::Rejected},
        {"ExponentTooLong", "1E5000", HostileEntry::Rejected},
        {"FourThousandDigits", "54,5" + std::string(3996, '0'), HostileEntry::Result, kResult},
        {"FortyThousandDigits", "1" + std::string(39999, '0'), HostileEntry::Rejected},
        {"MaximalEditLength", std::string(32767, '5'), HostileEntry::Rejected},
        // Zeros closing a fraction are no digits of its value: 54,5 up to the
        // edit's limit is 54,5, as its short form is.
        {"ZerosUpToTheEditLimit", "54,5" + std::string(32763, '0'), HostileEntry::Result, kResult},
        {"DigitsUpToTheEditLimit", "54,5" + std::string(32762, '0') + "1", HostileEntry::Rejected},
        {"PrintfDirectives", "%s%n%x%p%d", HostileEntry::Rejected},
        {"MarkupBold", "<b>x</b>", HostileEntry::Rejected},
        {"MarkupImage", "<img src=x>", HostileEntry::Rejected},
        {"MarkupEntity", "&lt;54&gt;", HostileEntry::Rejected},
        {"ControlCharacters", "54\x01,5\x7f", HostileEntry::Rejected, "", "54\\x01,5\\x7f"},
        {"Bell", "\a54,5", HostileEntry::Rejected, "", "\\x0754,5"},
        {"TerminalTitleAndClear", "\x1b]0;owned\a\x1b[2J54,5", HostileEntry::Rejected, "",
         "\\x1b]0;owned\\x07\\x1b[2J54,5"},
        {"C1ControlSequenceIntroducer", "\u009b2J54,5", HostileEntry::Rejected, "", "\\u009b2J54,5"},
        {"NonBreakingSpace", "\u00A054,5", HostileEntry::Rejected},
        {"RightToLeftMark", "\u200F54,5", HostileEntry::Rejected, "", "\\u200f54,5"},
        {"RightToLeftOverride", "54.5\u202E", HostileEntry::Rejected, "", "54.5\\u202e"},
        {"FullwidthDigits", "\uFF15\uFF14,\uFF15", HostileEntry::Rejected},
        {"ArabicIndicDigits", "\u0665\u0664\u066B\u0665", HostileEntry::Rejected},
        {"MinusSign", "\u221254,5", HostileEntry::Rejected},
        {"Emoji", "54,5\U0001F600", HostileEntry::Rejected},
        {"BlanksAroundAreFine", "  54,5  ", HostileEntry::Result, kResult},
    };
}

}  // namespace portcalc::test
