// Durable whole-file writes done on a thread of their own, so that a slow disk never holds up a
// frame. The caller hands over the finished bytes; the writer replaces the file through AtomicFile
// (whose folder must exist).
// Writes to one file land in the order given, and a write that is still waiting when a newer one
// for the same file arrives is replaced by it: the last one wins. Destruction writes everything
// still pending, so nothing is lost at a clean exit.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/AtomicFile.h"

namespace engine {

class FileWriter {
  public:
    // Writes `bytes` to `path` durably; none on success, else the reason (logged by the writer).
    using WriteFunction = std::function<std::optional<std::string>(
        const std::filesystem::path& path, std::string_view bytes, FileAccess access)>;

    // AtomicFile::Write unless told otherwise (tests and benchmarks slow the disk down with their own).
    explicit FileWriter(WriteFunction write = {});
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Queues the write and returns at once.
    void Write(std::filesystem::path path, std::string bytes, FileAccess access = FileAccess::Shared);
    // Returns once every write queued before the call has landed (or failed).
    void Flush();
    // Why the last write to `path` that has landed failed; none when it succeeded or was already
    // taken. Lets the main thread tell the player about a failure that happened on this thread.
    std::optional<std::string> TakeFailure(const std::filesystem::path& path);

  private:
    struct Pending {
        std::filesystem::path path;
        std::string bytes;
        FileAccess access;
    };
    void Run();

    WriteFunction write_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Pending> pending_;
    std::map<std::filesystem::path, std::string> failures_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
