// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QLocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "regional_settings.h"

namespace {

// Sets the three locale variables for one case and puts them back afterwards.
class LocaleEnvironment {
public:
    LocaleEnvironment(const char* all, const char* numeric, const char* lang)
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        Set("LC_ALL", all);
        Set("LC_NUMERIC", numeric);
        Set("LANG", lang);
    }
    ~LocaleEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            Set(name.c_str(), value ? value->c_str() : nullptr);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    static void Set(const char* name, const char* value)
    {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(RegionalSettings, AgreesWithQtSystemLocaleAtStart)
{
    const QList<uint> qt = QLocale::system().decimalPoint().toUcs4();
    EXPECT_EQ(portcalc::regional::ReadDecimalSeparator(), static_cast<char32_t>(qt.front()));
}

TEST(RegionalSettings, FollowsTheEnvironmentAsItIsNow)
{
    const struct {
        const char *all, *numeric, *lang;
        char32_t separator;
    } cases[] = {
        {nullptr, nullptr, nullptr, U'.'},
        {nullptr, nullptr, "de_DE.UTF-8", U','},
        {nullptr, nullptr, "en_US.UTF-8", U'.'},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", U','},
        {"en_GB.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", U'.'},
        {"fr_FR", nullptr, nullptr, U','},
        {nullptr, nullptr, "C", U'.'},
        {nullptr, nullptr, "ar_EG.UTF-8", U'\u066B'},
    };
    for (const auto& c : cases) {
        LocaleEnvironment env(c.all, c.numeric, c.lang);
        EXPECT_EQ(portcalc::regional::ReadDecimalSeparator(), c.separator)
            << (c.all ? c.all : "-") << ' ' << (c.numeric ? c.numeric : "-") << ' ' << (c.lang ? c.lang : "-");
    }
}

}  // namespace
