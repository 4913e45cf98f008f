/*
 * Checks the sound manager through the actions the test audio backend records, such as a play, a
 * pause or a one-shot. The manager works from its own copy of the music and sound switches, taken
 * in its first frame and again on CheckSetting, so changing the stored setting has no effect until
 * one of these happens. Delayed effects need simulated time to pass.
 */
#include "core/VTLSoundManager.h"

#include <gtest/gtest.h>

#include "ServiceObjects.h"
#include "ServicesTestBed.h"
#include "core/VTLGameSetting.h"

namespace {

using servicestest::ServicesTestBed;

class VTLSoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setting = &bed.engine.CreateObject("GameSetting").AddComponent<VTLGameSetting>();
        sound = &servicestest::AddSoundManager(bed.engine);
        bed.Step();
        // Discards what startup recorded, so each test sees just the actions it causes.
        bed.audio().ClearRecords();
    }
    // Joins each record's action and clip in order, giving entries such as "play music".
    std::vector<std::string> Actions() {
        std::vector<std::string> actions;
        for (const auto& record : bed.audio().records()) actions.push_back(record.action + " " + record.clip);
        return actions;
    }

    ServicesTestBed bed;
    VTLGameSetting* setting = nullptr;
    VTLSoundManager* sound = nullptr;
};

TEST_F(VTLSoundManagerTest, MusicStartsOncePausesWhateverTheSwitchAndResumes) {
    // Pausing before the music has started records nothing. Of the six calls here, the repeated
    // play and the repeated pause are also silent, which leaves three records.
    sound->PauseMusic();
    sound->PlayMusic();
    sound->PlayMusic();
    bed.RunFor(0.5f);
    sound->PauseMusic();
    sound->PauseMusic();
    sound->PlayMusic();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"play music", "pause music", "resume music"}));
}

TEST_F(VTLSoundManagerTest, MusicOffKeepsThePlayerQuietUntilItIsOnAgain) {
    setting->SetMusic(false);
    sound->CheckSetting(setting);
    sound->PlayMusic();
    EXPECT_TRUE(Actions().empty());
    setting->SetMusic(true);
    sound->CheckSetting(setting);
    sound->PlayMusic();
    // Turning music off pauses the running track, and the PlayMusic after it is ignored.
    sound->TurnOffMusic();
    sound->PlayMusic();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"play music", "pause music"}));
}

TEST_F(VTLSoundManagerTest, SoundOffSilencesEveryEffectUntilTheSwitchIsCopiedAgain) {
    setting->SetSound(false);
    // The stored switch is already off, but the manager's copy still says on until CheckSetting.
    EXPECT_TRUE(sound->IsSoundOn());
    sound->CheckSetting(setting);
    sound->PlaySoundClick();
    sound->PlaySoundDifference(0.1f);
    // Runs well past the 0.1 s delay, so a difference sound that was merely late would show up.
    bed.RunFor(0.3f);
    EXPECT_TRUE(Actions().empty());

    setting->SetSound(true);
    sound->CheckSetting(setting);
    sound->PlaySoundClick();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"oneshot click"}));
}

TEST_F(VTLSoundManagerTest, TurningSoundOffSilencesEffectsButLeavesMusicAndTheStoredSwitch) {
    sound->TurnOffSound();
    EXPECT_FALSE(sound->IsSoundOn());
    sound->PlaySoundMiss();
    sound->PlayMusic();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"play music"}));
    // TurnOffSound changes the manager's own copy and leaves the stored switch on.
    EXPECT_TRUE(setting->Sound());
}

TEST_F(VTLSoundManagerTest, OneShotEffectsOverlapWhileTheDelayedDifferenceReplacesItself) {
    sound->PlaySoundFound();
    sound->PlaySoundMiss();
    sound->PlaySoundHint();
    sound->PlaySoundLevelSelect();
    sound->PlaySoundWin();
    sound->PlaySoundLoose();
    EXPECT_EQ(bed.audio().ClipsWith("oneshot"),
              (std::vector<std::string>{"found", "miss", "hint", "levelSelected", "win", "loose"}));
    sound->PlaySoundDifference(0.2f);
    bed.RunFor(0.1f);
    // The first request was due at 0.2 s. This one, made at 0.1 s, replaces it and is due at 0.3
    // s, so nothing has played at 0.25 s and exactly one clip has by 0.35 s.
    sound->PlaySoundDifference(0.2f);
    bed.RunFor(0.15f);
    EXPECT_TRUE(bed.audio().ClipsWith("play").empty());
    bed.RunFor(0.1f);
    EXPECT_EQ(bed.audio().ClipsWith("play"), (std::vector<std::string>{"difference"}));
}

TEST_F(VTLSoundManagerTest, ItsStartCopiesTheStoredSwitchesAndANewerManagerTakesOver) {
    setting->SetMusic(false);
    VTLSoundManager& newer = servicestest::AddSoundManager(bed.engine, "SoundManagerOfAnotherScene");
    // The new manager begins with music on, although off is stored; its first frame makes the
    // copy.
    EXPECT_TRUE(newer.IsMusicOn());
    bed.Step();
    EXPECT_FALSE(newer.IsMusicOn());
    EXPECT_TRUE(newer.IsSoundOn());
    EXPECT_EQ(VTLSoundManager::instance.get(), &newer);
    // The older manager's object remains, without its component.
    EXPECT_EQ(bed.engine.Find("SoundManager")->GetComponent<VTLSoundManager>(), nullptr);
}

}  // namespace
