// A level's two pictures are decoded off the main thread and shown together when both are in; the
// level plays from then on. A start that is left or replaced before they arrive drops them.
#include <gtest/gtest.h>

#include "content/DoneTaskInfo.h"
#include "content/VTLBundleManager.h"
#include "content/VTLServiceLoader.h"
#include "content/VTLServiceLoaderInBackground.h"
#include "core/VTLGameData.h"
#include "engine/bundle/ContentBundle.h"
#include "engine/bundle/PngDecoder.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "tests/engine/bundle/BundleFixtures.h"
#include "tests/gameplay/GamePlayTestBed.h"

namespace {

namespace test = engine::test;
using gameplaytest::GamePlayTestBed;

class LevelPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override { play.Open(); }

    // Tapping a cell (GamePlayTestBed::TapCell) stops in the frame that started the level: its
    // pictures can only be handed over at the start of a later frame.

    std::string ImageName(int level) {
        for (const auto& model : *play.data().levelModels) {
            if (model->level == level) return *model->imgName;
        }
        return {};
    }
    std::string ShownName(bool top) {
        const auto& image = top ? play.controller().topImage : play.controller().bottomImage;
        if (!image->enabled()) return "(hidden)";
        return image->sprite() ? image->sprite()->name : "(none)";
    }
    GamePlayTestBed play;
};

TEST_F(LevelPicturesTest, TheMainThreadDecodesNothingAndBothPicturesShowWhenTheLevelPlays) {
    const long decodesBefore = engine::BundlePictureDecodesOnThisThread();
    play.TapCell(1);
    EXPECT_TRUE(play.controller().waitingForPictures());
    EXPECT_EQ(play.data().gameStat, GAME_STAT::NONE) << "taps and the action buttons wait";
    EXPECT_EQ(ShownName(true), "(hidden)");
    EXPECT_EQ(ShownName(false), "(hidden)");
    EXPECT_EQ(play.Spots(false).size(), 5u) << "the spots are built in the start's own frame";

    ASSERT_TRUE(play.StepUntilPlaying());
    EXPECT_EQ(engine::BundlePictureDecodesOnThisThread(), decodesBefore);
    EXPECT_EQ(ShownName(true), ImageName(1) + "a");
    EXPECT_EQ(ShownName(false), ImageName(1) + "b");
    const engine::Texture& bottom = *play.controller().bottomImage->sprite()->texture;
    EXPECT_EQ(bottom.width(), 1080);
    EXPECT_EQ(bottom.height(), 720);
    EXPECT_EQ(play.data().selectedModel->progressStatus, 1);
}

TEST_F(LevelPicturesTest, ALevelLeftBeforeItsPicturesArriveDropsThemAndNeverStarts) {
    play.TapCell(1);
    const auto record = play.data().selectedModel;
    const float timeBefore = record->timeSpent;
    play.controller().PrepareToGoBack();
    play.bed.Step(30);
    EXPECT_FALSE(play.controller().waitingForPictures());
    EXPECT_NE(play.data().gameStat, GAME_STAT::PLAYING);
    EXPECT_EQ(record->progressStatus, 0) << "the start never reached its save";
    EXPECT_EQ(record->timeSpent, timeBefore) << "no session was running to end";
    EXPECT_TRUE(play.bed.Find("Canvas/PanelLevelSelect")->activeSelf());
}

// Level 2 follows at once, as the results panel's next button starts it.
TEST_F(LevelPicturesTest, ALateDecodeOfAReplacedStartIsDroppedForTheNewLevelsPictures) {
    play.TapCell(1);
    play.controller().PrepareToGoBack();
    for (const auto& model : *play.data().levelModels) {
        if (model->level == 2) play.data().selectedModel = model;
    }
    play.manager().StartGame();
    ASSERT_TRUE(play.StepUntilPlaying());
    EXPECT_EQ(play.data().selectedModel->level, 2);
    EXPECT_EQ(ShownName(true), ImageName(2) + "a");
    EXPECT_EQ(ShownName(false), ImageName(2) + "b");
    play.bed.Step(10);
    EXPECT_EQ(ShownName(true), ImageName(2) + "a") << "level 1's pictures never replace them";
}

// A bundle of named pictures; a picture of width 0 is stored as bytes that are no PNG.
std::shared_ptr<engine::ContentBundle> BundleOf(const std::vector<std::pair<std::string, int>>& pictures) {
    std::string manifest = R"({"format":"spotwell-bundle","version":1,"assets":[)";
    std::vector<test::ZipEntry> files;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [name, width] = pictures[i];
        const std::string file = name + ".png";
        manifest += (i ? "," : "") + std::string(R"({"name":")") + name + R"(","type":"Sprite","file":")" +
                    file + R"("})";
        files.push_back({file, width > 0 ? test::PatternPng(width, 4) : test::ToBytes("no picture")});
    }
    files.insert(files.begin(), test::ZipEntry{"manifest.json", test::ToBytes(manifest + "]}")});
    std::string error;
    auto bundle = engine::ContentBundle::Open(test::MakeZip(files), error);
    EXPECT_TRUE(bundle) << error;
    return bundle;
}

// Each copy comes from the first bundle that holds a picture it can decode, else shows none; the
// level plays either way.
TEST_F(LevelPicturesTest, APictureMissingOrUndecodableInTheFirstBundleComesFromTheBackgroundOneOrNone) {
    const std::string name = ImageName(1);
    struct Case {
        int firstTop, firstBottom, backgroundTop, backgroundBottom;  // width; 0 undecodable, -1 absent
        int shownTop, shownBottom;                                   // width; 0 none
        bool logsUndecodable;
    };
    const Case cases[] = {
        {5, -1, 6, 7, 5, 7, false},
        {0, 5, 6, 7, 6, 5, true},
        {-1, -1, -1, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        auto bundle = [&](int top, int bottom) {
            std::vector<std::pair<std::string, int>> pictures;
            if (top >= 0) pictures.emplace_back(name + "a", top);
            if (bottom >= 0) pictures.emplace_back(name + "b", bottom);
            return BundleOf(pictures);
        };
        VTLBundleManager& manager = *VTLBundleManager::manager;
        manager.serviceLoader->doneTaskList[VTLServiceLoader::GAME_FIRST_LOAD_IMAGES]->bundle =
            bundle(c.firstTop, c.firstBottom);
        manager.serviceLoaderInBackground->bundle = bundle(c.backgroundTop, c.backgroundBottom);
        engine::Log::ClearCapture();
        play.StartLevel(1);
        EXPECT_EQ(play.data().gameStat, GAME_STAT::PLAYING);
        for (const bool top : {true, false}) {
            const auto& image = top ? play.controller().topImage : play.controller().bottomImage;
            const int shown = image->sprite() ? image->sprite()->texture->width() : 0;
            EXPECT_EQ(shown, top ? c.shownTop : c.shownBottom) << (top ? "top" : "bottom");
            EXPECT_TRUE(image->enabled());
        }
        EXPECT_EQ(engine::Log::Contains("cannot be loaded"), c.logsUndecodable);
        play.bed.PressBack();
    }
}

}  // namespace
