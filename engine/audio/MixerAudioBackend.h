// Sound through SDL2_mixer: every clip (WAV or OGG, decoded whole) plays on one of a fixed set of
// mixing channels, so music and overlapping effects share one mechanism.
#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
  public:
    // Opens the default audio device; without one, says once that the game runs without sound and
    // gives none.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    AudioClipPtr LoadClip(const std::string& path) override;
    VoiceId Play(const AudioClipPtr& clip, VoiceKind kind, bool loop, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;

  private:
    MixerAudioBackend() = default;

    struct Voice {
        int channel;
        unsigned generation;  // the channel's generation when the sound started
        AudioClipPtr clip;    // kept alive while it may sound
    };
    // The channel of a voice whose sound still owns it; -1 once the channel moved on.
    int LiveChannel(VoiceId voice) const;

    std::map<VoiceId, Voice> voices_;
    VoiceId lastId_ = 0;
};

}  // namespace engine
