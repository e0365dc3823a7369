// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "report.h"
#include "session.h"
#include "reader.h"

// The shop sheet: what the bench needs of a plan, on paper. Built once here;
// the window, the command line and the page each set the same blocks.

namespace portcalc::plan {

// For `reader` (the plan's own unit, or the one asked for); `date` as the
// sheet prints it (ISO), `version` the program's.
Report ShopSheet(const PlanSession& session, const Reader& reader, const std::string& date, const std::string& version);

}  // namespace portcalc::plan
