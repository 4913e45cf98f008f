// Crash-safe whole-file replacement.
#include "engine/io/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::string Failure(std::string_view action, const std::filesystem::path& path, int code) {
    return std::string(action) + " " + path.string() + ": " + std::generic_category().message(code);
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// A name nobody else uses: the process id tells processes apart, the counter threads and calls.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path, int attempt) {
    static std::atomic<unsigned> counter{0};
    std::string name = "." + path.filename().string() + std::string(kTemporaryMark) +
                       std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1)) + "-" +
                       std::to_string(attempt);
    // The temporary file sits beside its target because rename cannot move a file across file
    // systems.
    return path.parent_path() / name;
}

// The writer's process id of a name TemporaryNameFor made ("." name ".tmp-" pid "-" n "-" n); none
// for any other name.
std::optional<pid_t> WriterOf(const std::string& name) {
    if (!name.starts_with('.')) return std::nullopt;
    // The last mark counts, since the target's own name may contain ".tmp-" too. An index below 2
    // would leave no room for the dot and at least one character of the target's name.
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark < 2) return std::nullopt;
    long long pid = 0;
    int dashes = 0;
    for (size_t i = mark + kTemporaryMark.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (c == '-') {
            // Refuses an empty number. The mark itself ends in a dash, so a dash right after it is
            // caught as well.
            if (++dashes > 2 || name[i - 1] == '-') return std::nullopt;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        } else if (dashes == 0) {
            pid = pid * 10 + (c - '0');
            // Checked after every digit, so that a long run of digits can neither overflow `pid`
            // nor exceed what the cast below can hold.
            if (pid > 1 << 30) return std::nullopt;
        }
    }
    // Three numbers are required: ".a.tmp-42-3-0" gives 42. Zero is refused because kill would
    // take it as the caller's own process group.
    if (dashes != 2 || name.back() == '-' || pid <= 0) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only checks that the process exists. EPERM means that it does, but
// belongs to someone else.
bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than it was given, so the loop goes on with the rest; a call
        // interrupted by a signal is repeated.
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failure("Cannot open folder", folder, errno);
    int result = fsync(fd);
    // Kept before close, which may overwrite errno.
    int code = errno;
    close(fd);
    // Some file systems cannot sync a folder; the rename itself has still happened.
    if (result != 0 && code != EINVAL && code != EROFS) return Failure("Cannot sync folder", folder, code);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes,
                                             FileAccess access) {
    // The mode applies from the file's creation, so owner-only content is at no moment readable by
    // others.
    mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryNameFor(path, attempt);
        // O_EXCL refuses a name that already exists, so no other file is overwritten. Only that
        // case moves on to a new name; other errors end the write at once.
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return Failure("Cannot write", path, errno);
    }
    if (fd < 0) return Failure("Cannot write", path, EEXIST);

    // Takes the error code by value, so errno is read before close and unlink can change it.
    auto abandon = [&](int code) {
        if (fd >= 0) close(fd);
        unlink(temporary.c_str());
        return Failure("Cannot write", path, code);
    };
    if (!WriteAll(fd, bytes)) return abandon(errno);
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name on an incomplete file.
    if (fsync(fd) != 0) return abandon(errno);
    int closed = close(fd);
    // Marks the descriptor as closed, so that `abandon` does not close it a second time.
    fd = -1;
    if (closed != 0) return abandon(errno);
    if (rename(temporary.c_str(), path.c_str()) != 0) return abandon(errno);
    return SyncFolder(path.parent_path());
}

std::optional<std::string> AtomicFile::CreateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        return Failure("Cannot create folder", partial, errno);
    }
    std::error_code ignored;
    // mkdir also reports EEXIST when a plain file has the name, so the end result is checked.
    if (!std::filesystem::is_directory(folder, ignored))
        return Failure("Cannot create folder", folder, ENOTDIR);
    return std::nullopt;
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end and the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::optional<pid_t> writer = WriterOf(entry.path().filename().string());
        // A running writer may still be about to rename its file, so that file is left alone.
        if (!writer || IsRunning(*writer) || !entry.is_regular_file(error)) continue;
        removed += std::filesystem::remove(entry.path(), error) ? 1 : 0;
    }
    return removed;
}

}  // namespace engine
