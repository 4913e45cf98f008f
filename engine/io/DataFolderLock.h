// One game per data folder: an exclusive lock on a file in the folder, held while the object lives.
// The kernel drops it when the process ends however it ends, so a crashed game never leaves the
// folder locked.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    static constexpr const char* FILE_NAME = "spotwell.lock";

    // Makes the folder when it is missing. None when another holder has the lock or the file cannot
    // be made; *error then says which (the folder is in the text).
    static std::optional<DataFolderLock> Take(const std::filesystem::path& folder, std::string* error);

    DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
