// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands and the shown words are each one table that the window and
// the page read: every entry once, under a name of its own, and in German in
// the translation file both front ends take their German from (a missing
// one would leave the page in English without a word said).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "commands.h"
#include "shown_words.h"

namespace portcalc::plan {
namespace {

// (context, source) → translation, of the finished messages only.
std::map<std::pair<std::string, std::string>, std::string> GermanCatalogue()
{
    std::ifstream in(std::string(PORTCALC_SOURCE_DIR) + "/planwin/translations/portcalc-plan_de.ts");
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string ts = bytes.str();
    const auto unescaped = [](std::string text) {
        for (const auto& [entity, character] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"},
                                                {"&apos;", "'"}, {"&quot;", "\""}}) {
            for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
                text.replace(at, std::string(entity).size(), character);
            }
        }
        return text;
    };
    // Read by hand: a pattern over a whole context recurses once a character.
    const auto between = [&ts](std::size_t from, const std::string& open, const std::string& close,
                               std::size_t limit) -> std::optional<std::pair<std::string, std::size_t>> {
        const std::size_t start = ts.find(open, from);
        if (start == std::string::npos || start >= limit) {
            return std::nullopt;
        }
        const std::size_t end = ts.find(close, start + open.size());
        if (end == std::string::npos || end > limit) {
            return std::nullopt;
        }
        return std::pair{ts.substr(start + open.size(), end - start - open.size()), end + close.size()};
    };
    std::map<std::pair<std::string, std::string>, std::string> catalogue;
    for (std::size_t at = ts.find("<context>"); at != std::string::npos; at = ts.find("<context>", at + 1)) {
        const std::size_t end = ts.find("</context>", at);
        const auto name = between(at, "<name>", "</name>", end);
        if (!name) {
            continue;
        }
        for (std::size_t m = ts.find("<message", name->second); m < end; m = ts.find("<message", m + 1)) {
            const std::size_t messageEnd = ts.find("</message>", m);
            const auto source = between(m, "<source>", "</source>", messageEnd);
            // A finished translation only: one marked unfinished or vanished has a type.
            const auto translation = between(m, "<translation>", "</translation>", messageEnd);
            if (source && translation) {
                catalogue[{name->first, unescaped(source->first)}] = unescaped(translation->first);
            }
        }
    }
    return catalogue;
}

TEST(CommandTable, EveryCommandOnceUnderItsOwnNameAndInGerman)
{
    const auto german = GermanCatalogue();
    ASSERT_GT(german.size(), 100U);  // the file was read
    std::set<std::string> keys;
    std::set<CommandId> ids;
    for (const Command& c : Commands()) {
        EXPECT_TRUE(keys.insert(c.key).second) << c.key;
        EXPECT_TRUE(ids.insert(c.id).second) << c.key;
        EXPECT_EQ(&CommandOf(c.id), &c);
        for (const Words& words : {c.words, c.withStep}) {
            if (words.source) {
                EXPECT_TRUE(german.contains({words.context, words.source})) << c.key << ": " << words.source;
            }
        }
        // A browser's keys: modifiers then one key, alternatives apart by blanks.
        EXPECT_TRUE(std::regex_match(std::string(c.keys), std::regex(R"(^((Control\+|Shift\+|Alt\+)*([A-Z0-9=]|F[0-9]+|Plus|Delete|ArrowUp|ArrowDown)( |$))*$)")))
            << c.key << ": " << c.keys;
    }
    // Every command of the enumeration stands in the table.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(CommandId::About) + 1);
}

TEST(ShownWordTable, EveryWordOnceUnderItsOwnNameAndInGerman)
{
    const auto german = GermanCatalogue();
    std::set<std::string> keys;
    std::set<ShownWord> ids;
    for (const Shown& w : ShownWords()) {
        EXPECT_TRUE(keys.insert(w.key).second) << w.key;
        EXPECT_TRUE(ids.insert(w.id).second) << w.key;
        EXPECT_TRUE(german.contains({w.words.context, w.words.source})) << w.key << ": " << w.words.source;
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(ShownWord::BaselineSet) + 1);
}

}  // namespace
}  // namespace portcalc::plan
