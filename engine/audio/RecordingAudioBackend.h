// A sound backend that plays nothing and notes every start, pause, resume and stop with the clip's
// name and the real time, for headless runs, tests and machines without a sound device. Voices end
// after their clip's length of real time, as they would on a device.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct Time;

struct AudioRecord {
    std::string clip;
    // "play" (own clip), "oneshot", "pause", "resume" or "stop".
    std::string action;
    // Seconds of real time since start-up.
    double time;
    float volume;
};

class RecordingAudioBackend : public AudioBackend {
  public:
    explicit RecordingAudioBackend(const Time& time) : time_(time) {}

    // Reads a WAV file's length; other files load with an unknown length (their voices end at once
    // unless they loop). A missing file gives none and an error line.
    AudioClipPtr LoadClip(const std::string& path) override;
    VoiceId Play(const AudioClipPtr& clip, VoiceKind kind, bool loop, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;

    const std::vector<AudioRecord>& records() const { return records_; }
    // The records of one action, e.g. every "oneshot", as clip names in order.
    std::vector<std::string> ClipsWith(const std::string& action) const;
    // Voices sounding now, any kind.
    int PlayingCount() const;
    void ClearRecords() { records_.clear(); }

  private:
    struct Voice {
        std::string clip;
        float length;
        bool loop;
        float volume;
        double playedBefore = 0;  // seconds sounded before the last resume
        double resumedAt = 0;
        bool paused = false;
        bool stopped = false;
    };

    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    bool Sounding(const Voice& voice) const;
    double PlayedSeconds(const Voice& voice) const;
    void Record(const Voice& voice, std::string action);
    double now() const;

    const Time& time_;
    std::map<VoiceId, Voice> voices_;
    VoiceId lastId_ = 0;
    std::vector<AudioRecord> records_;
};

}  // namespace engine
