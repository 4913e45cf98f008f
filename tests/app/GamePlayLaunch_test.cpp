// The built game, headless, against the built local asset host, played from an input script as a
// player would play it: first start, the grid, level 1 won by tapping its five differences where they
// are drawn (on both copies, one while zoomed in), a restart that finds the win kept, a level
// lost with three wrong taps, and the way back from a level through the grid to the home screen.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "core/MarkerModel.h"
#include "core/VTLLevelModel.h"
#include "engine/io/Json.h"
#include "online/AnalyticsEventLog.h"
#include "online/StandaloneAnalytics.h"
#include "tests/engine/bundle/BundleFixtures.h"
#include "tests/engine/net/HostProcess.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBundleFolder = "uploads/assetbundles/android";
// The headless window is 540 x 960: a canvas of 1080 x 1920 units, where the picture panel's
// layout leaves the copies' centres here (the markers are offsets from a copy's centre).
constexpr float kCentreX = 540;
constexpr float kTopCentreY = 1445;
constexpr float kBottomCentreY = 705;

using testsupport::ProgramRun;
using testsupport::RunProgram;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Canvas(float x, float y) { return std::to_string(x) + " " + std::to_string(y); }

class GamePlayLaunch : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path generated = fs::path(SPOTWELL_CONTENT_DIR) / "host" / kBundleFolder;
        ASSERT_TRUE(fs::is_directory(generated)) << "the level generator's bundles are missing";
        fs::create_directories(host.root() / kBundleFolder);
        fs::copy(generated, host.root() / kBundleFolder, fs::copy_options::recursive);
        std::string error;
        auto table = engine::Json::Deserialize<std::vector<MarkerModel>>(
            ReadText(fs::path(SPOTWELL_CONTENT_DIR) / "packaged/FileRef/marker.json"), &error);
        ASSERT_TRUE(table) << error;
        markers = *table;
    }

    const MarkerInfoList& MarkersOf(const std::string& picture) {
        for (const MarkerModel& row : markers) {
            if (row.imageId == picture && row.markerInfos) return *row.markerInfos;
        }
        static const MarkerInfoList none;
        return none;
    }

    ProgramRun Play(const std::vector<std::string>& steps, const std::string& network, int frames) {
        const fs::path script = temp.Path() / "script.txt";
        std::ofstream out(script);
        for (const std::string& step : steps) out << step << "\n";
        out.close();
        ::setenv("SPOTWELL_INPUT_SCRIPT", script.c_str(), 1);
        const std::string address = host.Url("");
        ProgramRun run = RunProgram({SPOTWELL_PROGRAM, "--headless", "--frames", std::to_string(frames),
                                     "--data-dir", (temp.Path() / "data").string(), "--set",
                                     "asset-host=" + address, "--set", "api-host=" + address, "--set",
                                     "ca-file=" + host.caFile(), "--set", "network=" + network});
        ::unsetenv("SPOTWELL_INPUT_SCRIPT");
        return run;
    }

    // The screens' event texts as the stand-alone service recorded them, in order; both services
    // record the same texts, so one of them is enough.
    std::vector<std::string> ScreenEvents() {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event :
             AnalyticsEventLog::Read(temp.Path() / "data" / AnalyticsEventLog::FILE_NAME)) {
            if (event.service == StandaloneAnalytics::SERVICE_NAME &&
                event.name.find("screen") != std::string::npos)
                names.push_back(event.name);
        }
        return names;
    }

    VTLLevelModelList Saved() {
        return engine::Json::Deserialize<VTLLevelModelList>(ReadText(temp.Path() / "data" / "data.json"))
            .value_or(VTLLevelModelList{});
    }
    std::shared_ptr<VTLLevelModel> SavedLevel(int level) {
        for (const auto& record : Saved()) {
            if (record && record->level == level) return record;
        }
        return nullptr;
    }

    std::vector<MarkerModel> markers;
    engine::test::TempFolder temp;
    engine::test::HostProcess host;
};

TEST_F(GamePlayLaunch, LevelOneIsWonByItsDrawnDifferencesKeptOverARestartAndLevelTwoIsLost) {
    const MarkerInfoList& level1 = MarkersOf("spot001");
    ASSERT_EQ(level1.size(), 5u);
    std::vector<std::string> steps{"wait-for HomeCanvas/ButtonPlay 60",
                                   "tap HomeCanvas/ButtonPlay",
                                   "wait-for Canvas/PanelLevelSelect",
                                   "wait 0.5",
                                   "tap Canvas/PanelLevelSelect/GridPlay/Content/Cell/ItemImageGroup/Button",
                                   "wait-for Canvas/PanelGamePlay",
                                   "wait 0.3"};
    for (size_t i = 0; i < level1.size(); ++i) {
        const engine::Vector3 at = level1[i].anchorPos;
        const bool onTop = i == 1 || i == 3;
        const float x = kCentreX + at.x, y = (onTop ? kTopCentreY : kBottomCentreY) + at.y;
        // The fifth is found zoomed in: the wheel zooms around the pointer, so it stays put.
        if (i == 4) steps.insert(steps.end(), {"wheel " + Canvas(x, y) + " 6", "wait 1"});
        steps.push_back("tap-canvas " + Canvas(x, y));
        steps.push_back("wait 0.2");
    }
    steps.insert(steps.end(), {"wait-for Canvas/PanelGameOver/Window/WinGroup 5", "log won"});
    const ProgramRun first = Play(steps, "online", 1800);
    ASSERT_NE(first.output.find("Script done"), std::string::npos) << first.output;
    ASSERT_TRUE(SavedLevel(1));
    EXPECT_EQ(SavedLevel(1)->progressStatus, 2);
    EXPECT_EQ(SavedLevel(1)->differencesFound, 5);
    EXPECT_EQ(SavedLevel(2)->unlocked, 1);

    // Offline from the cache: level 1 waits on the won tab, level 2 opens first on the other; three
    // taps beside every difference lose it.
    const ProgramRun second = Play(
        {"wait-for HomeCanvas/ButtonPlay 30", "tap HomeCanvas/ButtonPlay", "wait-for Canvas/PanelLevelSelect",
         "wait 0.5", "expect-inactive Canvas/PanelLevelSelect/GridPlay/Content/Cell/ImageLocked",
         "tap Canvas/PanelLevelSelect/TabFinished", "wait 0.2",
         "expect-inactive Canvas/PanelLevelSelect/GridFinished/Content/Cell/ImageLocked",
         "tap Canvas/PanelLevelSelect/TabPlay", "wait 0.2",
         "tap Canvas/PanelLevelSelect/GridPlay/Content/Cell/ItemImageGroup/Button",
         "wait-for Canvas/PanelGamePlay", "wait 0.3",
         "tap-canvas " + Canvas(kCentreX - 520, kBottomCentreY - 340), "wait 0.2",
         "tap-canvas " + Canvas(kCentreX + 520, kBottomCentreY - 340), "wait 0.2",
         "tap-canvas " + Canvas(kCentreX + 520, kTopCentreY + 340),
         "wait-for Canvas/PanelGameOver/Window/LoseGroup 5"},
        "offline", 900);
    ASSERT_NE(second.output.find("Script done"), std::string::npos) << second.output;
    EXPECT_EQ(SavedLevel(1)->progressStatus, 2);
    EXPECT_EQ(SavedLevel(2)->lifeTaken, 3);
    EXPECT_EQ(SavedLevel(2)->progressStatus, 1);
}

// The first start on the real home screen; Play, a cell of the grid and level 1; the back key
// leaves the level for the grid, the grid for home, and home's quit question ends the run. Had the
// quit not ended it, the script would go on to its last line. The grid comes on before level play
// goes off, so its arrival is logged first.
TEST_F(GamePlayLaunch, BackLeavesLevelOneForTheGridThenHomeAndTheQuitQuestionEndsTheRun) {
    const ProgramRun run = Play({"wait-for HomeCanvas/ButtonPlay 60",
                                 "tap HomeCanvas/ButtonPlay",
                                 "wait-for Canvas/PanelLevelSelect",
                                 "wait 0.5",
                                 "tap Canvas/PanelLevelSelect/GridPlay/Content/Cell/ItemImageGroup/Button",
                                 "wait-for Canvas/PanelGamePlay",
                                 "wait 0.5",
                                 "key back",
                                 "wait-for Canvas/PanelLevelSelect",
                                 "expect-inactive Canvas/PanelGamePlay",
                                 "wait 0.5",
                                 "key back",
                                 "wait-for HomeCanvas/ButtonPlay",
                                 "wait 0.5",
                                 "key back",
                                 "wait-for HomeCanvas/AlertDialog/Alert/ButtonYes",
                                 "wait 0.6",
                                 "tap HomeCanvas/AlertDialog/Alert/ButtonYes",
                                 "wait 5",
                                 "log still running"},
                                "online", 3000);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("Script failed"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("still running"), std::string::npos) << run.output;
    EXPECT_EQ(ScreenEvents(),
              (std::vector<std::string>{
                  "Arrived Home screen", "Leave Home screen", "Arrived Level Select screen",
                  "Leave Level Select screen", "Arrived game play screen", "Arrived Level Select screen",
                  "Leave game play screen", "Leave Level Select screen", "Arrived Home screen"}));
    ASSERT_TRUE(SavedLevel(1));
    EXPECT_EQ(SavedLevel(1)->progressStatus, 1);
    EXPECT_EQ(SavedLevel(1)->differencesFound, 0);
    ASSERT_TRUE(SavedLevel(2));
    EXPECT_EQ(SavedLevel(2)->unlocked, 0);
}

}  // namespace
