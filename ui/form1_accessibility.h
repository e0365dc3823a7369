// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace portcalc::ui {

class TForm1;

// Names the window's controls for screen readers without changing anything
// the window shows: each entry field is named by the label beside it (in the
// language in force), the logo has a name and a description, and the result
// reads with its caption ("Ergebnis in mm = 29,4772663696821").
void DescribeForAssistiveTools(TForm1& form);

}  // namespace portcalc::ui
