/*
 * Checks two audio backends with short silent WAV files written to a temporary folder: the
 * recorder for clip names and lengths, the mixer for its voices and for failing to open without a
 * device. Mixer tests set SDL_AUDIODRIVER before Open, since SDL picks its driver from the
 * environment.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "WavFile.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/TempFolder.h"

using namespace engine;

namespace {

class AudioLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Clears earlier messages so that Log::Contains cannot match one left by another test.
        Log::ClearCapture();
    }
    // Must stay above folder, which is initialised from its path.
    testsupport::TempFolder temp{"spotwell-audio"};
    const std::filesystem::path folder = temp.Path();
};

TEST_F(AudioLoadingTest, RecorderReadsTheLengthOfAWavAndRefusesAMissingFile) {
    Time time;
    RecordingAudioBackend recorder(time);
    // 4000 samples at 8000 a second last 0.5 s.
    AudioClipPtr clip = recorder.LoadClip(wavfile::WriteSilence(folder, "found.wav", 8000, 4000));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "found");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);

    EXPECT_EQ(recorder.LoadClip((folder / "absent.wav").string()), nullptr);
    EXPECT_TRUE(Log::Contains("absent.wav"));
}

TEST_F(AudioLoadingTest, MixerPlaysPausesAndStopsOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = MixerAudioBackend::Open();
    if (!mixer) GTEST_SKIP() << "no audio driver";
    EXPECT_EQ(mixer->LoadClip((folder / "absent.ogg").string()), nullptr);
    EXPECT_TRUE(Log::Contains("absent.ogg"));
    // 80000 samples at 8000 a second last 10 s, long enough that the voices do not run out between
    // the checks.
    AudioClipPtr clip = mixer->LoadClip(wavfile::WriteSilence(folder, "music.wav", 8000, 80000));
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 10.0f, 0.01f);

    VoiceId voice = mixer->Play(clip, VoiceKind::Own, true, 0.5f);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Pause(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    EXPECT_TRUE(mixer->IsPaused(voice));
    mixer->Resume(voice);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    VoiceId shot = mixer->Play(clip, VoiceKind::OneShot, false, 1.0f);
    EXPECT_TRUE(mixer->IsPlaying(shot));
    // Both voices play the same clip, so stopping one must go by its id and leave the other alone.
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    EXPECT_TRUE(mixer->IsPlaying(shot));
}

// A device ALSA cannot find, as on a machine without a sound card: one line says the game runs
// without sound and ALSA's own complaints stay off standard error; the silent backend takes over.
TEST_F(AudioLoadingTest, WithoutASoundDeviceOneLineSaysSoAndNoMixerOpens) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "spotwell-no-such-device", 1);
    std::FILE* captured = std::tmpfile();
    // Flushed before the switch so that text already buffered goes to the real standard error and
    // not into the capture.
    std::fflush(stderr);
    // The redirection works on the descriptor, which also catches output written by libraries; the
    // copy is what lets it be undone.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(::fileno(captured), STDERR_FILENO);
    auto mixer = MixerAudioBackend::Open();
    // Flushed again while the descriptor still points at the temporary file, or late text would
    // miss the capture.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // Writing left the file position at the end, so reading has to start over from the beginning.
    std::rewind(captured);
    std::string printed;
    for (int c = std::fgetc(captured); c != EOF; c = std::fgetc(captured)) printed += static_cast<char>(c);
    std::fclose(captured);
    // The variable belongs to the whole process and would send later audio tests to the absent
    // device.
    unsetenv("AUDIODEV");

    EXPECT_EQ(mixer, nullptr);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_TRUE(Log::Contains("The game runs without sound: "));
}

}  // namespace
