// The built program as a player starts it: one game per data folder, and an input script whose
// steps each run once.
#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/TempFolder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SpawnChild.h"

namespace {

using testsupport::RunProgram;

// A headless game that runs until it is stopped, with its output read as it comes.
class RunningGame {
  public:
    // If the pipe can't be made, pid_ stays -1 and no child is started: Running then gives false
    // and WaitFor finds nothing to read.
    explicit RunningGame(std::vector<std::string> arguments) {
        if (::pipe(pipe_) != 0) return;
        // The parent closes its own copy of the write end straight after this. While it stayed
        // open, read could never report end of output, and WaitFor would sit out its whole limit
        // after the child had died.
        pid_ = testsupport::SpawnChild(std::move(arguments), pipe_[1], true, pipe_[0]);
        ::close(pipe_[1]);
    }
    // SIGKILL can't be handled, so the game gets no chance to tidy up, and waitpid returns only
    // when the process is really gone. The check on pid_ matters: kill with -1 would signal every
    // process the user may signal.
    ~RunningGame() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(pipe_[0]);
    }

    // True once `text` has come out, within `limit`.
    bool WaitFor(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The whole output is searched again on each pass, so a text split over two reads is still
        // found, and one that came out earlier succeeds without a read.
        while (output.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            pollfd watch{pipe_[0], POLLIN, 0};
            // Waiting in slices of 100 ms lets the deadline be checked even when the game prints
            // nothing.
            if (::poll(&watch, 1, 100) <= 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(pipe_[0], buffer, sizeof buffer);
            // Zero means the output has ended, so the text can no longer come.
            if (got <= 0) return false;
            output.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }
    // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has ended.
    bool Running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

    std::string output;

  private:
    int pipe_[2] = {-1, -1};
    pid_t pid_ = -1;
};

std::vector<std::string> Headless(const testsupport::TempFolder& folder, const std::string& frames) {
    return {SPOTWELL_PROGRAM, "--headless",     "--scene",    "Gallery",
            "--frames",       frames,           "--data-dir", (folder / "data").string(),
            "--set",          "network=offline"};
}

void WriteScript(const std::filesystem::path& file, const std::string& text) {
    FILE* out = std::fopen(file.c_str(), "w");
    std::fputs(text.c_str(), out);
    std::fclose(out);
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search resumes one character on, so overlapping matches count too: "aa" is found twice
    // in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(SpotwellProgram, ASecondGameOnTheSameDataFolderSaysSoAndLeavesTheFirstRunning) {
    testsupport::TempFolder folder;
    WriteScript(folder / "script.txt", "log first game ready\n");
    ::setenv("SPOTWELL_INPUT_SCRIPT", (folder / "script.txt").c_str(), 1);
    // The script variable is set only around this start, so the games started below run without a
    // script.
    RunningGame first(Headless(folder, "100000000"));
    ::unsetenv("SPOTWELL_INPUT_SCRIPT");
    // The first game must have reached its script before the second starts. Without this wait
    // either of them might take the folder first.
    ASSERT_TRUE(first.WaitFor("first game ready")) << first.output;

    // Should the second game start after all, it ends after 5 frames instead of hanging the test.
    const testsupport::ProgramRun second = RunProgram(Headless(folder, "5"));
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("Spotwell is already running with this data folder: " +
                                 (folder / "data").string()),
              std::string::npos)
        << second.output;
    EXPECT_TRUE(first.Running());

    testsupport::TempFolder other;
    EXPECT_EQ(RunProgram(Headless(other, "5")).exitCode, 0) << "another folder is free";
}

TEST(SpotwellProgram, TheFolderIsFreeAgainOnceTheFirstGameIsKilled) {
    testsupport::TempFolder folder;
    WriteScript(folder / "script.txt", "log first game ready\n");
    ::setenv("SPOTWELL_INPUT_SCRIPT", (folder / "script.txt").c_str(), 1);
    {
        // The end of this block kills the game and waits for it, so the next start can't meet a
        // process that is still going.
        RunningGame first(Headless(folder, "100000000"));
        ASSERT_TRUE(first.WaitFor("first game ready")) << first.output;
    }
    ::unsetenv("SPOTWELL_INPUT_SCRIPT");
    const testsupport::ProgramRun again = RunProgram(Headless(folder, "5"));
    EXPECT_EQ(again.exitCode, 0) << again.output;
}

TEST(SpotwellProgram, EachStepOfAnInputScriptRunsOnce) {
    testsupport::TempFolder folder;
    WriteScript(folder / "script.txt", "log one step\n");
    ::setenv("SPOTWELL_INPUT_SCRIPT", (folder / "script.txt").c_str(), 1);
    // Thirty frames leave plenty of room for a step to run a second time if it were not marked as
    // done.
    const testsupport::ProgramRun run = RunProgram(Headless(folder, "30"));
    ::unsetenv("SPOTWELL_INPUT_SCRIPT");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "Script: log one step"), 1u) << run.output;
    EXPECT_EQ(Count(run.output, "Script done"), 1u) << run.output;
}

}  // namespace
