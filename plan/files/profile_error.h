// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace portcalc::plan {

// What is wrong with a profile, in one line that names the file and the line
// and column (bad JSON) or the field ("ports[2].width_mm: must be greater
// than 0"). Also what went wrong reading or writing one.
class ProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace portcalc::plan
