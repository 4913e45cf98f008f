/*
 * Checks that saves are queued and written in the background while the caller goes on. Write puts
 * the bytes in a queue, where a waiting entry for the same path takes over the newer bytes, and
 * Flush or the destructor waits until the queue is written. The disk step is a function passed to
 * the constructor, so a test can hold or slow it and see what the queue does meanwhile.
 */
#include "engine/io/FileWriter.h"

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "tests/engine/io/TempFolder.h"

namespace {

using engine::FileWriter;
using engine::testing::ReadText;
using engine::testing::TempFolder;

// A disk whose sync step does not finish until the test lets it; records what it was asked to write.
struct HeldDisk {
    std::promise<void> release;
    // This is initialized from release, so it must be declared after it.
    std::shared_future<void> released{release.get_future().share()};
    std::promise<void> firstStarted;
    std::vector<std::string> written;

    // The returned function captures this disk by pointer, so the disk must be declared before the
    // writer and outlive it.
    FileWriter::WriteFunction Function() {
        return [this](const std::filesystem::path& path, std::string_view bytes, engine::FileAccess access) {
            written.emplace_back(bytes);
            // A promise can be set once; a second set_value would throw.
            if (written.size() == 1) firstStarted.set_value();
            released.wait();
            return engine::AtomicFile::Write(path, bytes, access);
        };
    }
};

TEST(FileWriterTest, WritesReturnAtOnceAndTheNewestSaveLandsLast) {
    TempFolder folder;
    const auto save = folder.Path() / "data.json";
    const auto other = folder.Path() / "other.json";
    HeldDisk disk;
    FileWriter writer(disk.Function());
    writer.Write(save, "[1]");
    // Without this wait "[2]" could replace "[1]" while it was still queued, and the recorded
    // order would vary from run to run.
    disk.firstStarted.get_future().wait();
    // The first write is stuck in its sync; later ones queue without waiting for it.
    writer.Write(save, "[2]");
    writer.Write(other, "{}");
    writer.Write(save, "[3]");
    EXPECT_FALSE(std::filesystem::exists(save));
    disk.release.set_value();
    // The disk must be released first, or Flush would wait forever.
    writer.Flush();
    EXPECT_EQ(ReadText(save), "[3]");
    EXPECT_EQ(ReadText(other), "{}");
    // The waiting "[2]" was replaced by "[3]" in its place in the queue.
    EXPECT_EQ(disk.written, (std::vector<std::string>{"[1]", "[3]", "{}"}));
}

TEST(FileWriterTest, DestructionWritesWhatIsStillPending) {
    TempFolder folder;
    const auto save = folder.Path() / "data.json";
    {
        FileWriter writer(
            [](const std::filesystem::path& path, std::string_view bytes, engine::FileAccess access) {
                // The delay keeps work pending when the scope ends, so the destructor has to
                // finish it.
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                return engine::AtomicFile::Write(path, bytes, access);
            });
        writer.Write(save, "[1]");
        writer.Write(save, "[1,2]");
    }
    EXPECT_EQ(ReadText(save), "[1,2]");
}

TEST(FileWriterTest, AFailedWriteIsLogged) {
    TempFolder folder;
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
    FileWriter writer;
    writer.Write(folder.Path() / "missing" / "data.json", "[]");
    // The write fails on the background thread, so the log is read after Flush has waited for it.
    writer.Flush();
    ASSERT_FALSE(engine::Log::Captured().empty());
    EXPECT_EQ(engine::Log::Captured().back().level, engine::LogLevel::Error);
}

}  // namespace
