// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace portcalc::cli {

// Exit statuses of portcalc-cli. The help text and the tests take them from
// here.
enum class ExitStatus : int {
    Result = 0,        // a number was printed
    Error = 1,         // an error object ended the command, or a value or file was bad
    Usage = 2,         // the command line was not understood
    MissingEntry = 3,  // a needed entry is empty: the warning was printed
    MathReport = 4,    // a math error was reported; the result printed is NAN
    OutputLost = 5,    // stdout or stderr could not be written
    OutOfMemory = 6,   // memory ran out
};

struct ExitStatusMeaning {
    ExitStatus status;
    const char* meaning;  // as the help text says it
};

inline constexpr std::array<ExitStatusMeaning, 7> kExitStatuses = {{
    {ExitStatus::Result, "a number was printed"},
    {ExitStatus::Error, "the entry was no number or the calculation faulted; a bad value or profile"},
    {ExitStatus::Usage, "usage error"},
    {ExitStatus::MissingEntry, "a needed entry is empty"},
    {ExitStatus::MathReport, "a math error was reported (the result printed is NAN)"},
    {ExitStatus::OutputLost, "the output could not be written (stdout or stderr failed)"},
    {ExitStatus::OutOfMemory, "memory ran out"},
}};

constexpr int Code(ExitStatus status) { return static_cast<int>(status); }

}  // namespace portcalc::cli
