// A sound player on a scene object: its own clip (played, paused, resumed, stopped, optionally
// looping) and fire-and-forget one-shots that overlap each other and leave the own clip alone.
// It plays only while it is enabled and its object is active; switching it off silences it.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    // A clone has the same clip and settings and plays nothing yet.
    AudioSource(const AudioSource& other)
        : Component(other), clip(other.clip), loop(other.loop), volume_(other.volume_) {}
    SW_CLONEABLE(AudioSource)

    AudioClipPtr clip;
    bool loop = false;

    // 0 to 1; applies to what already sounds.
    void SetVolume(float volume);

    // The own clip from its beginning (restarting it when it sounds); when paused, resumes instead.
    void Play();
    // The own clip after `seconds` of game time (standing still at time scale 0, like every wait
    // of the game). The clip stops meanwhile; a later Play, PlayDelayed or Stop replaces the wait.
    void PlayDelayed(float seconds);
    // `oneShotClip` once at the source's volume times volumeScale, beside whatever else this source plays.
    void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.0f);
    // Holds the own clip where it is; Play continues from there.
    void Pause();
    // Ends the own clip and a pending delayed start; one-shots play on.
    void Stop();

    // The own clip sounds now (not paused, not waiting for a delayed start, not at its end).
    bool isPlaying() const;
    bool isPaused() const;

  protected:
    void OnDisable() override;

  private:
    friend class AudioSystem;
    void StartOwnClip();
    void StartDelayed();
    AudioBackend* Backend() const;

    float volume_ = 1.0f;
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;
    std::optional<double> delayedStart_;  // game time at which the own clip starts
};

}  // namespace engine
