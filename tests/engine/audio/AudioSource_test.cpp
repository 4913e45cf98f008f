/*
 * Plays clips through one AudioSource on a headless engine and checks what a recording backend
 * noted, so no sound device is needed. The fixture installs the backend on the engine's own clock,
 * and the runner then moves game time on, which is what ends clips and fires delayed starts. Tests
 * read two views of the same backend: the number of sounds now playing, and the ordered list of
 * clip and action records. A record stays after its sound ends, so tests can check both what
 * happened and what is still heard.
 */
#include "engine/audio/AudioSource.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The audio system takes ownership of the backend, so the test keeps only the borrowed
        // pointer that recorder() hands back.
        recorder =
            AudioSystem::Install(engine, std::make_unique<RecordingAudioBackend>(engine.time())).recorder();
        source = &engine.CreateObject("SoundManager").AddComponent<AudioSource>();
    }
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const AudioRecord& r : recorder->records()) actions.push_back(r.clip + ":" + r.action);
        return actions;
    }

    // Declared before the runner that is built from it, and so destroyed after it.
    Engine engine;
    HeadlessRunner runner{engine, 0.05f};
    RecordingAudioBackend* recorder = nullptr;
    AudioSource* source = nullptr;
    AudioClipPtr music = std::make_shared<AudioClip>("music", 10.0f);
    AudioClipPtr click = std::make_shared<AudioClip>("click", 0.2f);
    AudioClipPtr found = std::make_shared<AudioClip>("found", 0.2f);
};

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheOwnClipAlone) {
    source->clip = music;
    source->loop = true;
    source->Play();
    source->PlayOneShot(click);
    source->PlayOneShot(found);
    source->PlayOneShot(click, 0.5f);
    // The looping own clip and three one-shots make four; the second click adds a sound instead of
    // replacing the first.
    EXPECT_EQ(recorder->PlayingCount(), 4);
    EXPECT_EQ(recorder->ClipsWith("oneshot"), (std::vector<std::string>{"click", "found", "click"}));
    EXPECT_FLOAT_EQ(recorder->records().back().volume, 0.5f);
    EXPECT_EQ(source->clip, music);

    // 0.3 s outlasts the 0.2 s one-shots, so only the looping music remains.
    runner.RunFor(0.3f);
    EXPECT_EQ(recorder->PlayingCount(), 1);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndPlayContinuesFromThere) {
    source->clip = music;
    source->Play();
    runner.RunFor(1.0f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // The paused time must not count: 1 + 5 + 8.9 s would be past the end of the clip, and the
    // check after the 8.9 s run would fail.
    runner.RunFor(5.0f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // One second was heard before the pause, so nine more finish the ten-second clip.
    runner.RunFor(8.9f);
    EXPECT_TRUE(source->isPlaying());
    // Now 1 + 8.9 + 0.2 = 10.1 s have been heard. Reaching the end adds no record, so the list
    // closes with the resume.
    runner.RunFor(0.2f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Actions(), (std::vector<std::string>{"music:play", "music:pause", "music:resume"}));
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsAndStopEndsTheClip) {
    source->clip = music;
    source->Play();
    // Playing again records a stop and a new play. The second Stop and the Pause find nothing
    // playing and record nothing.
    source->Play();
    source->Stop();
    source->Stop();
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Actions(), (std::vector<std::string>{"music:play", "music:stop", "music:play", "music:stop"}));
}

TEST_F(AudioSourceTest, DelayedPlayStartsAfterItsGameTimeAndALaterCallReplacesIt) {
    AudioClipPtr difference = std::make_shared<AudioClip>("difference", 0.5f);
    source->clip = difference;
    source->PlayDelayed(0.5f);
    runner.RunFor(0.3f);
    EXPECT_TRUE(recorder->records().empty());
    EXPECT_FALSE(source->isPlaying());
    // Called at 0.3 s, this moves the start from 0.5 s to 0.8 s. At 0.75 s nothing may have
    // started yet; by 0.85 s it must have.
    source->PlayDelayed(0.5f);
    runner.RunFor(0.45f);
    EXPECT_TRUE(recorder->records().empty());
    runner.RunFor(0.1f);
    ASSERT_EQ(recorder->ClipsWith("play"), (std::vector<std::string>{"difference"}));
    // The tolerance is just over one 0.05 s step of the runner.
    EXPECT_NEAR(recorder->records()[0].time, 0.8, 0.051);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayWaitsWhileTimeStandsStill) {
    source->clip = click;
    source->PlayDelayed(0.2f);
    // With the time scale at zero the run adds no game time, so the whole 0.2 s delay is still to
    // come afterwards.
    engine.time().timeScale = 0;
    runner.RunFor(1.0f);
    EXPECT_TRUE(recorder->records().empty());
    engine.time().timeScale = 1;
    runner.RunFor(0.25f);
    EXPECT_EQ(recorder->ClipsWith("play"), (std::vector<std::string>{"click"}));
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffSilencesEverythingAndCancelsTheDelayedStart) {
    source->clip = music;
    source->loop = true;
    source->Play();
    source->PlayOneShot(click);
    // A second source on the same object, to show that switching it off also cancels a start that
    // is still pending.
    AudioSource& other = source->gameObject().AddComponent<AudioSource>();
    other.clip = click;
    other.PlayDelayed(0.1f);
    source->gameObject().SetActive(false);
    EXPECT_EQ(recorder->PlayingCount(), 0);
    // Calls on a source whose object is off are ignored, and 0.5 s is well past the other source's
    // 0.1 s delay. Each list therefore keeps its single entry from before.
    source->Play();
    source->PlayOneShot(click);
    runner.RunFor(0.5f);
    EXPECT_EQ(recorder->ClipsWith("play"), (std::vector<std::string>{"music"}));
    EXPECT_EQ(recorder->ClipsWith("oneshot"), (std::vector<std::string>{"click"}));
}

TEST(AudioSystemChoice, HeadlessRunRecordsInsteadOfPlaying) {
    // Set before the engine is asked for its audio system, as the variable decides which backend
    // that system gets.
    setenv("SPOTWELL_HEADLESS", "1", 1);
    Engine engine;
    EXPECT_NE(AudioSystem::Of(engine).recorder(), nullptr);
    EXPECT_EQ(&AudioSystem::Of(engine), AudioSystem::Find(engine));
}

}  // namespace
