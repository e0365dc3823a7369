// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace portcalc::test {

// Numbers typed as tuners type them: a few to seventeen significant digits,
// and now and then far beyond any engine, zero, negative or an exponent.
class EntryMaker {
public:
    explicit EntryMaker(std::uint64_t seed) : random_(seed) {}

    std::string Number(double low, double high, char separator)
    {
        std::uniform_int_distribution<int> kind(0, 19);
        const int k = kind(random_);
        if (k == 0) {
            return "0";
        }
        if (k == 1) {  // anywhere in the double range and beyond
            std::uniform_int_distribution<int> exponent(-4950, 4940);
            return Digits(1.0, 10.0, separator) + "E" + std::to_string(exponent(random_) / (Coin() ? 1 : 16));
        }
        if (k == 2) {
            return "-" + Digits(low, high, separator);
        }
        return Digits(low, high, separator);
    }

    bool Coin() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }

private:
    std::string Digits(double low, double high, char separator)
    {
        std::uniform_real_distribution<double> value(low, high);
        std::uniform_int_distribution<int> precision(1, 17);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", precision(random_), value(random_));
        std::string text = buffer;
        for (char& c : text) {
            if (c == '.') {
                c = separator;
            }
        }
        return text;
    }

    std::mt19937_64 random_;
};

}  // namespace portcalc::test
