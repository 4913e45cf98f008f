// What plays sound: a real mixer, or a recorder that notes what would sound. Audio sources talk to
// it through voices, one per started sound.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// One started sound; 0 is none. An id stays valid (and reads as not playing) after its sound ended.
using VoiceId = uint64_t;

enum class VoiceKind {
    Own,      // the source's own clip: paused, resumed and stopped by the source
    OneShot,  // fire and forget; several may overlap
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // A WAV or OGG file; none (with an error line) when it cannot be read.
    virtual AudioClipPtr LoadClip(const std::string& path) = 0;
    // Starts `clip` from its beginning; none when nothing could start.
    virtual VoiceId Play(const AudioClipPtr& clip, VoiceKind kind, bool loop, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Sounding now: started, and not paused, stopped or at its end.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
};

}  // namespace engine
