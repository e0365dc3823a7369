// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>

namespace portcalc::vcl {

// Buttons, group boxes and menus would turn '&' into an access key; no
// caption here has one, so a '&' is shown as itself.
QString CaptionWithoutAccessKeys(const std::string& caption);

// The caption as it was set, from the text the widget shows.
std::string CaptionAsSet(const QString& shown);

}  // namespace portcalc::vcl
