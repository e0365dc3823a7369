// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "number_text.h"
#include "plan.h"
#include "rules.h"
#include "wording.h"

// The head's and the pipe's setup as fields a user types into, described
// once for every front end: each an optional number (empty: none). Typing
// into a field of a part that is not set up sets it up.

namespace portcalc::plan {

enum class SetupFieldId {
    HeadVolume,
    TrappedCr,
    SquishAreaRatio,
    SquishClearance,
    CrankcaseVolume,
    HeaderDiameter,
    DiffuserHalfAngle,
    BaffleHalfAngle,
    GasTemperature,
    WeldAllowance,
};

struct SetupField {
    SetupFieldId id;
    const char* key;  // as profiles and refusals name it: "head.volume_cm3"
    Words label;      // with its unit: "Head volume cm³"; a length's as %1: "Squish clearance %1"
    Words definition;
    bool ofPipe;
    const char* option;  // the command line's: "--head-volume"
};

const std::vector<SetupField>& SetupFields();
const SetupField& SetupFieldOf(SetupFieldId id);
// The label in the translator's language, a length's with `unit`.
std::string SetupLabelText(const SetupField& field, const Translator& translate, LengthUnit unit);

// What the field shows: the value in full (a length in the plan's unit), or
// empty where there is none
// (a cone's half-angle shows its default until the pipe is set up).
std::string SetupFieldText(const Plan& plan, SetupFieldId id, calc::DecimalSeparator separator);

// `typed` into `plan`: a number (a length in the plan's unit), or empty for none. The head volume and the
// trapped ratio exclude each other, so one typed clears the other; a gas
// temperature chooses the method that uses it. A problem (NotANumber) when
// the text is no number; the plan's rules are not checked here.
std::optional<PlanProblem> ReadSetupField(Plan& plan, SetupFieldId id, const std::string& typed,
                                          calc::DecimalSeparator separator);

}  // namespace portcalc::plan
