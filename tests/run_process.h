// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace portcalc::test {

struct ProcessResult {
    int exitCode = -1;  // 128 + the signal when a signal ended it
    std::string out;
    std::string err;
};

// Where the child's standard output goes.
enum class StdoutTo {
    Captured,    // a pipe we read
    DevFull,     // /dev/full: every write fails with "no space left"
    Closed,      // no standard output at all
    ReaderGone,  // a pipe whose reading end is already closed
};

struct ProcessOptions {
    StdoutTo stdoutTo = StdoutTo::Captured;
    bool ignoreSigpipe = false;           // as a shell may leave it for its children
    unsigned long dataSegmentLimit = 0;  // bytes; 0 for none (ulimit -d)
};

// Runs a program with arguments and extra environment variables set (an empty
// value removes the variable), collecting its output.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& environment = {},
                         const ProcessOptions& options = {});

}  // namespace portcalc::test
