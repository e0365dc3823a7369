// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

namespace portcalc::calc {

// Installs a hook through a setter that hands back the one it replaces (the
// math error display, the message-box sink), and puts that one back when the
// scope ends, also when it ends by an exception.
template <typename Hook>
class ScopedHook {
public:
    using Setter = Hook (*)(Hook);

    ScopedHook(Setter set, Hook hook) : set_(set), previous_(set(std::move(hook))) {}
    ~ScopedHook() { set_(std::move(previous_)); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Setter set_;
    Hook previous_;
};

}  // namespace portcalc::calc
