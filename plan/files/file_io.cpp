// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace portcalc::plan {
namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit on a path
constexpr std::string_view kTemporaryMark = ".portcalc-";
constexpr std::size_t kTemporaryRandom = 6;  // mkstemp's XXXXXX

[[noreturn]] void Fail(const std::string& path, const char* what, int error)
{
    throw ProfileError(path + ": " + what + ": " + std::strerror(error));
}

// Closes what it holds on every path out, so a throw leaks no descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    void Close()
    {
        ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string BaseOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at, whether or not it exists yet.
std::string LinkTarget(std::string path)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            Fail(path, "cannot be written", errno);
        }
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    Fail(path, "cannot be written", ELOOP);
}

// A save that was killed leaves its temporary behind. Each save holds a lock
// on its own temporary until it is renamed, so one that can be locked has
// no owner left and can go; a save still in progress keeps its file.
void RemoveAbandonedTemporaries(const std::string& folder, const std::string& base)
{
    const std::string prefix = "." + base + std::string(kTemporaryMark);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + kTemporaryRandom || name.substr(0, prefix.size()) != prefix) {
            continue;
        }
        const std::string path = folder + "/" + std::string(name);
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (fd.get() >= 0 && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlink(path.c_str());
        }
    }
    ::closedir(dir);
}

}  // namespace

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    // Not blocking, so that opening a FIFO returns at once and can be refused.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        Fail(path, "cannot be read", errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        Fail(path, "cannot be read", errno);
    }
    if (!S_ISREG(info.st_mode)) {
        throw ProfileError(path + ": is not a regular file");
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        throw ProfileError(path + ": is too large to be a profile");
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(path, "cannot be read", errno);
        }
        if (n == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > maxBytes) {
            throw ProfileError(path + ": is too large to be a profile");
        }
    }
}

Replaceable CanReplace(const std::string& path)
{
    // The rename would put a regular file in place of a FIFO or a device
    // (as root, of /dev/null itself): such a target is left alone.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0) {
        return Replaceable::Yes;
    }
    if (!S_ISREG(existing.st_mode)) {
        return Replaceable::NotARegularFile;
    }
    // The rename needs only the folder's permission; a file its owner made
    // read-only is theirs to replace, when they say so. Root may write
    // anything, so the mode says it.
    const bool writable = (existing.st_mode & 0222) != 0 && (::geteuid() == 0 || ::access(path.c_str(), W_OK) == 0);
    return writable ? Replaceable::Yes : Replaceable::ReadOnly;
}

void CheckReplaceable(const std::string& requested, ReadOnly readOnly)
{
    switch (CanReplace(LinkTarget(requested))) {
    case Replaceable::NotARegularFile: throw ProfileError(requested + ": is not a regular file, and is left as it is");
    case Replaceable::ReadOnly:
        if (readOnly == ReadOnly::Refuse) {
            throw ReadOnlyFile(requested + ": is read-only, and is left as it is");
        }
        break;
    case Replaceable::Yes: break;
    }
}

void WriteFileAtomically(const std::string& requested, std::string_view bytes, ReadOnly readOnly)
{
    const std::string path = LinkTarget(requested);
    CheckReplaceable(requested, readOnly);
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    const std::string folder = FolderOf(path);
    const std::string base = BaseOf(path);
    RemoveAbandonedTemporaries(folder, base);
    std::string temporary = folder + "/." + base + std::string(kTemporaryMark) + "XXXXXX";
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) {
        Fail(requested, "cannot be written", errno);
    }
    ::flock(fd.get(), LOCK_EX);
    auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        Fail(requested, "cannot be written", error);
    };
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; keep what the replaced file had, or
    // give a new one the mode any new file would get.
    if (exists) {
        // Only an owner or root may give a file away; otherwise it becomes ours.
        if (::fchown(fd.get(), existing.st_uid, existing.st_gid) != 0) {
            (void)::fchown(fd.get(), static_cast<uid_t>(-1), existing.st_gid);
        }
        ::fchmod(fd.get(), existing.st_mode & 0777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd.get(), 0666 & ~mask);
    }
    if (::fsync(fd.get()) != 0) {
        fail(errno);
    }
    // Renamed while still locked, so no other save takes it for abandoned;
    // fsync has reported any late write error by now.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        fail(errno);
    }
    fd.Close();
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace portcalc::plan
