// Whole-file reads and keeping damaged files aside.
#include "engine/io/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::string SystemError(int code) { return std::generic_category().message(code); }

// Rename that fails with EEXIST instead of replacing an existing target.
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The kernel checks and renames in one step, so no other process can create the target in
    // between.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two codes mean that the file system or kernel lacks the flag. Others, EEXIST among
    // them, go back to MoveAside, which picks its next step by them.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without the flag: a hard link cannot replace either.
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    // The old name goes only after the new one exists, so the contents have a name throughout.
    if (unlink(from.c_str()) != 0) return errno;
    return 0;
}

}  // namespace

FileReadResult WholeFile::Read(const std::filesystem::path& path) {
    FileReadResult result;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT counts as missing; a file closed to this user, for example, does not.
        result.missing = errno == ENOENT;
        result.error = "Cannot open " + path.string() + ": " + SystemError(errno);
        return result;
    }
    std::string bytes;
    char buffer[16384];
    while (true) {
        // One read may give fewer bytes than asked, so only a count of 0 means the end: 40000
        // bytes may arrive as 16384, 16384 and 7232. A read interrupted by a signal (EINTR)
        // matches no branch and is tried again.
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            // The bytes read so far are dropped, so part of a file is not taken for the whole. An
            // empty file, by contrast, gives an empty text in result.bytes.
            result.error = "Cannot read " + path.string() + ": " + SystemError(errno);
            close(fd);
            return result;
        }
    }
    close(fd);
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::filesystem::path> WholeFile::MoveAside(const std::filesystem::path& path,
                                                          std::string* error) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::filesystem::path target = path;
        target += attempt == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(attempt);
        int code = RenameWithoutReplacing(path, target);
        if (code == 0) return target;
        // Only a taken name is worth another try, up to ".corrupt.999"; other errors end the
        // search at once.
        if (code != EEXIST) {
            if (error != nullptr) *error = "Cannot move " + path.string() + " aside: " + SystemError(code);
            return std::nullopt;
        }
    }
    if (error != nullptr) *error = "Cannot move " + path.string() + " aside: too many damaged copies already";
    return std::nullopt;
}

}  // namespace engine
