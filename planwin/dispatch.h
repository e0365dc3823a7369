// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace portcalc::planwin {

// Runs one handler of the plan window. Qt's event loop must never see an
// exception, and the tuner must learn that the step was not finished: a
// failure goes to `show` as one plain sentence. Every change of the plan is
// made on a copy and swapped in whole, so a failure before that leaves the
// plan as it was.
void Dispatch(const std::function<void()>& handler, const std::function<void(const QString& text)>& show);

}  // namespace portcalc::planwin
