/*
 * Simulates playback by arithmetic on real time. Play enters a voice in a map under a rising id,
 * and whether it still sounds is worked out at each question from its clip length, the time
 * already played and the last resume. Nothing runs in the background, so a clip reaching its end
 * leaves no record; a later Play clears such voices out.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <filesystem>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Works out seconds from the byte count. In 16-bit stereo a frame takes 16 / 8 * 2 = 4 bytes, so
// 176400 bytes at 44100 Hz are 44100 frames, or 1 second. A file that SDL cannot read as WAV gives
// 0.
float WavLength(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) return 0;
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return 0;
    return static_cast<float>(bytes / frameBytes) / static_cast<float>(spec.freq);
}

}  // namespace

AudioClipPtr RecordingAudioBackend::LoadClip(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error("The sound '" + path + "' could not be loaded: no such file.");
        return nullptr;
    }
    return std::make_shared<AudioClip>(AudioClip::NameFromPath(path), WavLength(path));
}

double RecordingAudioBackend::now() const { return time_.realtimeSinceStartup; }

const RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

// A voice started at 10 and paused at 12 has played 2 seconds; resumed at 20 and asked at 21, it
// has 2 + 1 = 3.
double RecordingAudioBackend::PlayedSeconds(const Voice& voice) const {
    return voice.playedBefore + (voice.paused ? 0.0 : now() - voice.resumedAt);
}

// Also true for a paused voice, whose played time stands still, so callers that mean audible must
// check paused as well.
bool RecordingAudioBackend::Sounding(const Voice& voice) const {
    if (voice.stopped) return false;
    return voice.loop || PlayedSeconds(voice) < voice.length;
}

void RecordingAudioBackend::Record(const Voice& voice, std::string action) {
    records_.push_back({voice.clip, std::move(action), now(), voice.volume});
}

VoiceId RecordingAudioBackend::Play(const AudioClipPtr& clip, VoiceKind kind, bool loop, float volume) {
    if (!clip) return 0;
    // Ended voices answer as not playing whether or not they are kept; keep only the live ones.
    std::erase_if(voices_,
                  [this](const auto& entry) { return !entry.second.paused && !Sounding(entry.second); });
    Voice voice{clip->name(), clip->length(), loop, volume};
    voice.resumedAt = now();
    Record(voice, kind == VoiceKind::OneShot ? "oneshot" : "play");
    voices_.emplace(++lastId_, std::move(voice));
    return lastId_;
}

void RecordingAudioBackend::Pause(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || voice->paused || !Sounding(*voice)) return;
    // Must come before paused is set, because PlayedSeconds leaves out the current stretch of a
    // paused voice.
    voice->playedBefore = PlayedSeconds(*voice);
    voice->paused = true;
    Record(*voice, "pause");
}

void RecordingAudioBackend::Resume(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->paused || voice->stopped) return;
    voice->paused = false;
    voice->resumedAt = now();
    Record(*voice, "resume");
}

void RecordingAudioBackend::Stop(VoiceId id) {
    Voice* voice = Find(id);
    // A voice that ran out or was stopped before gets no stop record, while a paused one does.
    if (!voice || !Sounding(*voice)) return;
    voice->stopped = true;
    Record(*voice, "stop");
}

void RecordingAudioBackend::SetVolume(VoiceId id, float volume) {
    // The change is not recorded itself; the new volume shows in the voice's next record.
    if (Voice* voice = Find(id)) voice->volume = volume;
}

bool RecordingAudioBackend::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && !voice->paused && Sounding(*voice);
}

bool RecordingAudioBackend::IsPaused(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && voice->paused && !voice->stopped;
}

std::vector<std::string> RecordingAudioBackend::ClipsWith(const std::string& action) const {
    std::vector<std::string> clips;
    for (const AudioRecord& record : records_) {
        if (record.action == action) clips.push_back(record.clip);
    }
    return clips;
}

int RecordingAudioBackend::PlayingCount() const {
    int count = 0;
    for (const auto& [id, voice] : voices_) {
        if (!voice.paused && Sounding(voice)) ++count;
    }
    return count;
}

}  // namespace engine
