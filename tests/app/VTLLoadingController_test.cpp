/*
 * Runs the loading scene against tables, a save and a version file in a test bed's own folder,
 * then checks what start-up left in VTLGameData, on disk and in the log. Files and services have
 * to be in place before the scene is loaded, because start-up reads them within the two steps that
 * follow. The cases cover a full start, the network message, empty tables that stop the start
 * early, and the generated tables when the build has them.
 */
#include "app/VTLLoadingController.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "app/LoadingScene.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/io/Nrbf.h"
#include "tests/core/CoreTestBed.h"

namespace {

using coretest::CoreTestBed;

// Level 2 comes first and only spot001 has markers and a saved record, so each image can be told
// apart in the results.
constexpr const char* kImageRefs =
    R"([{"level":2,"imgNameRef":"spot002","imgSource":"harbour"},{"level":1,"imgNameRef":"spot001","imgSource":"meadow"}])";
constexpr const char* kMarkers =
    R"([{"imageId":"spot001","markerInfos":[{"markerType":0,"radius":30.0,"squre":{"x":60.0,"y":60.0},)"
    R"("localPos":{"x":1.0,"y":2.0,"z":0.0},"anchorPos":{"x":1.0,"y":2.0,"z":0.0}}]}])";

std::vector<std::string> LogTexts() {
    std::vector<std::string> texts;
    for (const auto& line : engine::Log::Captured()) texts.push_back(line.text);
    return texts;
}

class LoadingSceneTest : public ::testing::Test {
  protected:
    // Call this last in the set-up: whatever a test writes or switches after it comes too late for
    // the start-up.
    void Start() {
        RegisterLoadingScene(bed.engine);
        bed.engine.scenes().LoadScene("Loading");
        bed.runner.Step(2);
    }
    CoreTestBed bed;
};

// Two images and one saved record give one entry in each list: spot001, saved with progressStatus
// 2, lands in levelModelsFinished with its 3.5 seconds, and spot002, which has no record, becomes
// the one entry of levelModels.
TEST_F(LoadingSceneTest, StartUpLoadsTablesMigratesAndMapsTheSavedRecords) {
    bed.WriteTable("FileRef/imageref", kImageRefs);
    bed.WriteTable("FileRef/marker", kMarkers);
    bed.WriteSave(R"([{"level":1,"imgName":"spot001","progressStatus":2,"unlocked":1,"timeSpent":3.5}])");
    Start();
    VTLGameData* data = VTLGameData::instance;
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->markers.size(), 1u);
    ASSERT_EQ(data->levelModelsFinished->size(), 1u);
    EXPECT_EQ(data->levelModelsFinished->at(0)->timeSpent, 3.5f);
    ASSERT_EQ(data->levelModels->size(), 1u);
    EXPECT_EQ(*data->levelModels->at(0)->imgName, "spot002");
    EXPECT_NE(VTLGameSystem::Instance()._mossburyVersionUpdateManager, nullptr);
    // No version file was written beforehand, so the check treats this as a new install and
    // records 106.
    EXPECT_EQ(coretest::ReadText(bed.versionPath()), engine::Nrbf::WriteInt32(106));
    EXPECT_TRUE(engine::Log::Contains("Internet is not ok!"));
    EXPECT_EQ(bed.engine.scenes().activeSceneName(), "Loading");
    EXPECT_FALSE(bed.engine.scenes().switchPending());
}

TEST_F(LoadingSceneTest, OnlineStartLogsThatTheInternetIsOk) {
    bed.SetOnline(true);
    Start();
    EXPECT_TRUE(engine::Log::Contains("Internet is ok!"));
}

// Markers are checked before image references, and the first empty table ends the start. That is
// why the third case, with both empty, logs the marker message alone.
TEST_F(LoadingSceneTest, EmptyTablesStopTheStartUpBeforeMigrationAndMapping) {
    struct Case {
        const char* imageRefs;
        const char* markers;
        const char* expected;
        const char* absent;
    };
    const std::vector<Case> cases = {
        {kImageRefs, "[]", "Markers should not be null or empty!", "ImageRefs should not be null or empty!"},
        {"[]", kMarkers, "ImageRefs should not be null or empty!", "Markers should not be null or empty!"},
        {"[]", "[]", "Markers should not be null or empty!", "ImageRefs should not be null or empty!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case needs a fresh folder and log: the second one must not find the marker message
        // that the first has just logged.
        CoreTestBed caseBed;
        caseBed.WriteTable("FileRef/imageref", c.imageRefs);
        caseBed.WriteTable("FileRef/marker", c.markers);
        RegisterLoadingScene(caseBed.engine);
        caseBed.engine.scenes().LoadScene("Loading");
        caseBed.runner.Step(2);
        std::vector<std::string> log = LogTexts();
        EXPECT_NE(std::ranges::find(log, c.expected), log.end());
        EXPECT_EQ(std::ranges::find(log, c.absent), log.end());
        EXPECT_FALSE(std::filesystem::exists(caseBed.versionPath()));
        // The list is still null, not empty, because mapping never ran to create it.
        EXPECT_EQ(VTLGameData::instance->levelModels, nullptr);
    }
}

// The tables that the content tool generates, when this build has them.
TEST_F(LoadingSceneTest, StartsAgainstTheGeneratedTables) {
    std::filesystem::path generated = std::filesystem::path(SPOTWELL_CONTENT_DIR) / "packaged";
    if (!std::filesystem::exists(generated / "FileRef" / "imageref.json"))
        GTEST_SKIP() << "no generated tables";
    // This replaces the bed's resources with the generated folder, and has to happen before Start
    // reads the tables.
    CoreServices::Install(bed.engine, std::make_unique<engine::Resources>(std::vector{generated}));
    Start();
    VTLGameData* data = VTLGameData::instance;
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->levelModels, nullptr);
    EXPECT_GE(data->levelModels->size(), 60u);
    // Each image has one marker row, and each row below holds exactly five markers.
    EXPECT_EQ(data->markers.size(), data->imageRefs.size());
    for (const auto& row : data->markers) EXPECT_EQ(row->markerInfos->size(), 5u) << row->imageId;
}

}  // namespace
