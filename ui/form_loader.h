// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_description.h"

namespace portcalc::ui {

// Creates the components of a description on the window, stores each in its
// member, binds the clicks to their handlers and sets the tab order. Throws
// calc::Exception when the description names a parent that was not created
// before its children, or binds a click where there is none.
void LoadForm(TForm1& form, const FormDescription& description);

}  // namespace portcalc::ui
