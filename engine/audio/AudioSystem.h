// The engine's sound: the backend every audio source plays through, clip loading, and the delayed
// starts of sources. Created on first use: a recorder in headless runs or when the audio device
// cannot be opened, the mixer otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class Engine;
class RecordingAudioBackend;

class AudioSystem : public FrameSystem {
  public:
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Of(Engine& engine);
    static AudioSystem* Find(const Engine& engine);
    // Replaces the engine's sound backend; do it before anything plays (voices of the old one end).
    static AudioSystem& Install(Engine& engine, std::unique_ptr<AudioBackend> backend);

    AudioBackend& backend() { return *backend_; }
    // The recorder when sound is only noted; none with a real device.
    RecordingAudioBackend* recorder();

    // A WAV or OGG file; none (with an error line) when it cannot be read.
    AudioClipPtr LoadClip(const std::string& path) { return backend_->LoadClip(path); }

    // Starts the delayed plays that are due, after game code has run this frame.
    void Animate() override;

  private:
    friend class AudioSource;
    void ScheduleDelayed(AudioSource& source);

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> delayed_;
};

}  // namespace engine
