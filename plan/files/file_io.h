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

// Whether a file the user made read-only may be replaced: only when they
// said so (a command line's --force, a window's question answered).
enum class ReadOnly { Refuse, Replace };

// A read-only file left as it was; the caller may ask and try again.
class ReadOnlyFile : public ProfileError {
public:
    using ProfileError::ProfileError;
};

// Whether a save may put a new file where `path` (links followed) is: it is
// not there yet or is a file the user may write; it is read-only (replaced
// only when the user says so); or it is no regular file (a FIFO, a device,
// a folder), never replaced.
enum class Replaceable { Yes, ReadOnly, NotARegularFile };
Replaceable CanReplace(const std::string& path);
// What WriteFileAtomically would refuse, refused now without writing: for a
// command that checks every target before it writes the first.
void CheckReplaceable(const std::string& path, ReadOnly readOnly);

// Replaces the file with `bytes` through a temporary file in the same folder
// and an atomic rename, so a crash or a full disk leaves the old file or the
// new one, never half of one. A symbolic link is followed: its target is
// replaced and the link stays. The replaced file's owner and group are kept
// where the user may set them, and its permission bits (never set-id bits).
// Temporaries that an interrupted save left beside the file are removed.
// What exists and is no regular file (a FIFO, a device, a folder) is never
// replaced; a read-only file only with ReadOnly::Replace.
void WriteFileAtomically(const std::string& path, std::string_view bytes, ReadOnly readOnly = ReadOnly::Refuse);

}  // namespace portcalc::plan
