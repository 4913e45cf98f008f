/*
 * Turns a lock file in the data folder into an object: Take opens the file, asks for an flock
 * without waiting and wraps the descriptor, and the destructor closes it, which frees the lock.
 * The file stays on disk, for the lock and not the file's presence marks the holder.
 */
#include "engine/io/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine {

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<DataFolderLock> {
        if (error) *error = why;
        return std::nullopt;
    };
    // A failure here goes unreported by itself, because opening the file then fails and supplies
    // the reason.
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const std::filesystem::path file = folder / FILE_NAME;
    // O_CLOEXEC: a browser or mail client the game starts must not inherit, and so keep, the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return fail("Cannot open " + file.string() + ": " + std::strerror(errno));
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved before close, which may set errno itself.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK)
            return fail("Spotwell is already running with this data folder: " + folder.string());
        return fail("Cannot lock " + file.string() + ": " + std::strerror(reason));
    }
    return DataFolderLock(fd);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
