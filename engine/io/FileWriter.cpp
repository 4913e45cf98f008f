/*
 * Queues file writes under one mutex and carries them out one by one on a worker thread. Write
 * adds an entry and signals wake_; Run takes the oldest, writes it with the mutex released and
 * records the outcome in failures_. Flush sleeps on idle_ until the queue is empty and no write is
 * under way.
 */
#include "engine/io/FileWriter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

namespace engine {

FileWriter::FileWriter(WriteFunction write)
    : write_(write ? std::move(write) : AtomicFile::Write), thread_([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void FileWriter::Write(std::filesystem::path path, std::string bytes, FileAccess access) {
    {
        std::lock_guard lock(mutex_);
        auto waiting = std::find_if(pending_.begin(), pending_.end(),
                                    [&](const Pending& entry) { return entry.path == path; });
        // The newer bytes take over the old entry's place in the queue. A write already under way
        // has left the queue, so it finishes first.
        if (waiting != pending_.end())
            *waiting = {std::move(path), std::move(bytes), access};
        else
            pending_.push_back({std::move(path), std::move(bytes), access});
    }
    wake_.notify_one();
}

void FileWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

std::optional<std::string> FileWriter::TakeFailure(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    auto failure = failures_.find(path);
    if (failure == failures_.end()) return std::nullopt;
    std::string reason = std::move(failure->second);
    failures_.erase(failure);
    return reason;
}

void FileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        // Stopping alone does not end the loop; entries still queued are written first.
        if (pending_.empty()) return;
        Pending next = std::move(pending_.front());
        pending_.erase(pending_.begin());
        // Set before the mutex is released, or Flush could see an empty queue during the write.
        writing_ = true;
        lock.unlock();
        std::optional<std::string> failure = write_(next.path, next.bytes, next.access);
        if (failure) Log::Error(*failure);
        lock.lock();
        if (failure)
            failures_[next.path] = std::move(*failure);
        else
            failures_.erase(next.path);
        writing_ = false;
        if (pending_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
