// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every value of a plan a user types, by name: the field table above
// describes each, a problem below names the one it is about.

namespace portcalc::plan {

enum class FieldId {
    // The plan's and the engine's.
    PlanName,
    Bore,
    Stroke,
    Rod,
    Deck,
    Rpm,
    Skirt,
    GasketChange,
    // A port's.
    PortName,
    Kind,
    Timing,
    Edge,
    Width,
    CornerRadius,
    Count,
    Bottom,
    WantedTiming,
    Place,
    LowerCornerRadius,
    Bridge,
    Upsweep,
    // The head's.
    HeadVolume,
    TrappedCr,
    SquishAreaRatio,
    SquishClearance,
    CrankcaseVolume,
    // The pipe's.
    HeaderDiameter,
    DiffuserHalfAngle,
    BaffleHalfAngle,
    GasTemperature,
    WeldAllowance,
};

}  // namespace portcalc::plan
