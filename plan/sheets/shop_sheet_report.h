// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "number_text.h"
#include "report.h"
#include "session.h"
#include "wording.h"

// The shop sheet: what the bench needs of a plan, on paper. Built once here;
// the window, the command line and the page each set the same blocks.

namespace portcalc::plan {

// `date` as the sheet prints it (ISO), `version` the program's.
Report ShopSheet(const PlanSession& session, const Translator& translate, calc::DecimalSeparator separator,
                 const std::string& date, const std::string& version);

}  // namespace portcalc::plan
