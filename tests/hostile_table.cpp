// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hostile entries as JSON, with what the window must show for each,
// for the browser tests: they type each into the page's stroke field.

#include <iostream>
#include <nlohmann/json.hpp>

#include "hostile_entries.h"

int main()
{
    using portcalc::test::HostileEntry;
    nlohmann::json table = nlohmann::json::array();
    for (const HostileEntry& e : portcalc::test::HostileEntries()) {
        static const char* const kOutcomes[] = {"result", "rejected", "overflow", "warning"};
        nlohmann::json row = {{"name", e.name}, {"text", e.text}, {"outcome", kOutcomes[e.outcome]}};
        if (e.outcome == HostileEntry::Result) {
            row["result"] = e.result;
        } else if (e.outcome != HostileEntry::Warning) {
            row["box"] = e.WindowBoxText();
        }
        table.push_back(std::move(row));
    }
    std::cout << table.dump() << '\n';
}
