// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>

#include "form1.h"
#include "number_text.h"
#include "vcl/application.h"

namespace portcalc::app {

// The decimal separator in force: read from the regional settings at start,
// and again whenever the system announces that they changed, so the next
// conversion follows them without a restart.
class SeparatorInForce {
public:
    using Reader = std::function<calc::DecimalSeparator()>;

    explicit SeparatorInForce(Reader read) : read_(std::move(read)), current_(read_()) {}
    SeparatorInForce(const SeparatorInForce&) = delete;
    SeparatorInForce& operator=(const SeparatorInForce&) = delete;

    calc::DecimalSeparator Current() const { return current_; }

    void FollowChangesOf(vcl::TApplication& application)
    {
        application.OnSettingChange = [this](vcl::TObject*) { current_ = read_(); };
    }

    ui::TForm1::SeparatorSource Source() const
    {
        return [this] { return current_; };
    }

private:
    Reader read_;
    calc::DecimalSeparator current_;
};

}  // namespace portcalc::app
