// The run's stores as the game installs them: changed preferences leave the frame through the
// background writer that the save file uses, so that a slow disk never holds a frame up.
#include "core/CoreServices.h"

#include <filesystem>
#include <future>
#include <memory>

#include <gtest/gtest.h>

#include "engine/io/AtomicFile.h"
#include "engine/io/FileWriter.h"
#include "tests/core/CoreTestBed.h"

namespace {

TEST(CoreServicesTest, ChangedPreferencesLeaveTheFrameThroughTheBackgroundWriter) {
    coretest::CoreTestBed bed;
    std::promise<void> release = bed.InstallHeldWriter();
    const std::filesystem::path file = bed.preferences().Path();
    bed.preferences().SetInt("game-play-counter", 4);
    bed.runner.Step(1);
    bed.preferences().SetInt("game-play-counter", 5);
    bed.runner.Step(1);
    EXPECT_FALSE(std::filesystem::exists(file)) << "the frame wrote the preferences itself";
    release.set_value();
    CoreServices::FileWriter(bed.engine)->Flush();
    EXPECT_EQ(coretest::ReadText(file), R"({"game-play-counter":5})");
    // They hold the player's name and e-mail: readable by the owner alone, as before.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
