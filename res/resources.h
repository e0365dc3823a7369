// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

namespace portcalc::res {

// The program's embedded pictures by resource name ("LOGO", "MAINICON");
// empty when there is none of that name.
std::span<const unsigned char> Find(std::string_view name);

}  // namespace portcalc::res
