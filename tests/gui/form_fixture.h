// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form1.h"
#include "math_error.h"
#include "number_text.h"
#include "scoped_hook.h"
#include "separator_in_force.h"
#include "startup.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

namespace portcalc::test {

// Records every message box instead of showing it.
class MessageBoxRecorder {
public:
    std::vector<vcl::MessageBoxRequest> boxes;

private:
    calc::ScopedHook<vcl::MessageBoxSink> hook_{&vcl::SetMessageBoxSink, [this](const vcl::MessageBoxRequest& r) {
                                                     boxes.push_back(r);
                                                     return vcl::IDOK;
                                                 }};
};

// The flags of each kind of box, as the window passes them.
inline constexpr unsigned kWarningBox = vcl::MB_ICONWARNING | vcl::MB_OK;
inline constexpr unsigned kHelpBox = vcl::MB_ICONINFORMATION | vcl::MB_OK;
inline constexpr unsigned kErrorBox = vcl::MB_ICONSTOP | vcl::MB_OK;

// A fresh application object and main window for every test. The regional
// settings are this fixture's `separator`, read as the program reads them: at
// start and when a change is announced, so no test depends on the machine.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types texts into the four fields as a user would, then clicks "Berechnen".
    void Calculate(const std::string& hub, const std::string& pleul, const std::string& steuer,
                   const std::string& squish);

    // A real click on a button or a trigger of a menu item, found by object name.
    void Click(const char* objectName);
    // A real mouse click on a radio button.
    void ClickRadio(const char* objectName);
    // Announces changed regional settings, as the system does.
    void AnnounceSettingChange();

    QWidget* Find(const char* objectName) const;

    calc::DecimalSeparator separator = U',';
    MessageBoxRecorder recorder;
    std::unique_ptr<vcl::TApplication> application;
    ui::TForm1* form = nullptr;

private:
    std::unique_ptr<app::SeparatorInForce> separatorInForce_;
    std::optional<calc::ScopedHook<calc::MathErrorDisplay>> mathErrorDisplay_;
};

}  // namespace portcalc::test
