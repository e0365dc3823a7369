// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "field_id.h"
#include "plan.h"

// Where the head's and the pipe's fields live in a plan: each an optional
// number, in millimetres where it is a length. Typing into a field of a
// part that is not set up sets it up.

namespace portcalc::plan {

// The field's value; none where the part or the value is not set (a cone's
// half-angle holds its default until the pipe is set up).
std::optional<double> PartValue(const Plan& plan, FieldId id);

// Sets the field, setting its part up. The head volume and the trapped
// ratio exclude each other, so one given clears the other; a gas
// temperature chooses the method that uses it; a head left with no value is
// no head. The plan's rules are not checked here.
void SetPartValue(Plan& plan, FieldId id, std::optional<double> value);

}  // namespace portcalc::plan
