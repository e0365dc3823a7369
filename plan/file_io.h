// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "profile_error.h"

// Files as the user keeps them: paths are the file system's bytes, whatever
// their encoding. Failures are ProfileErrors naming the path and the reason.

namespace portcalc::plan {

// The whole of a regular file of at most `maxBytes`. A folder, a FIFO or a
// device is refused at once instead of being read (a FIFO would block).
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Replaces the file with `bytes` through a temporary file in the same folder
// and an atomic rename, so a crash or a full disk leaves the old file or the
// new one, never half of one. A symbolic link is followed: its target is
// replaced and the link stays. The replaced file's owner and group are kept
// where the user may set them, and its permission bits (never set-id bits).
// Temporaries that an interrupted save left beside the file are removed.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace portcalc::plan
