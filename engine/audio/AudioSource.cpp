/*
 * Turns the calls on a scene object's source into voices at the backend. One voice id stands for
 * the own clip, and a list holds the one-shots. A delayed start only notes a game time and signs
 * the source up with AudioSystem, whose Animate later calls StartDelayed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

// Looks the audio system up without creating one, so volume changes, stops and queries do not open
// a sound device; starting a sound goes through AudioSystem::Of, which may.
AudioBackend* AudioSource::Backend() const {
    AudioSystem* system = AudioSystem::Find(engine());
    return system ? &system->backend() : nullptr;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioBackend* backend = Backend(); backend && voice_) backend->SetVolume(voice_, volume_);
}

void AudioSource::StartOwnClip() {
    AudioBackend& backend = AudioSystem::Of(engine()).backend();
    if (voice_) backend.Stop(voice_);
    voice_ = backend.Play(clip, VoiceKind::Own, loop, volume_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip) return;
    // Clearing the time voids a pending wait: Animate skips a source without one.
    delayedStart_.reset();
    AudioBackend& backend = AudioSystem::Of(engine()).backend();
    if (voice_ && backend.IsPaused(voice_)) {
        backend.Resume(voice_);
        return;
    }
    StartOwnClip();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled() || !clip) return;
    AudioSystem& system = AudioSystem::Of(engine());
    if (voice_) system.backend().Stop(voice_);
    voice_ = 0;
    // At game time 10, a wait of 2 gives 12; a negative wait counts as 0 and is due at the next
    // Animate.
    delayedStart_ = engine().time().time + std::max(seconds, 0.0f);
    system.ScheduleDelayed(*this);
}

void AudioSource::StartDelayed() {
    delayedStart_.reset();
    if (isActiveAndEnabled() && clip) StartOwnClip();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShotClip) return;
    AudioBackend& backend = AudioSystem::Of(engine()).backend();
    // Ended one-shots are dropped here so that the list does not grow with each sound.
    std::erase_if(oneShots_, [&](VoiceId voice) { return !backend.IsPlaying(voice); });
    VoiceId voice =
        backend.Play(oneShotClip, VoiceKind::OneShot, false, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
    if (voice) oneShots_.push_back(voice);
}

void AudioSource::Pause() {
    if (AudioBackend* backend = Backend(); backend && voice_) backend->Pause(voice_);
}

void AudioSource::Stop() {
    delayedStart_.reset();
    if (AudioBackend* backend = Backend(); backend && voice_) backend->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioBackend* backend = Backend();
    return backend && voice_ && backend->IsPlaying(voice_);
}

bool AudioSource::isPaused() const {
    AudioBackend* backend = Backend();
    return backend && voice_ && backend->IsPaused(voice_);
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioBackend* backend = Backend()) {
        for (VoiceId voice : oneShots_) backend->Stop(voice);
    }
    oneShots_.clear();
}

}  // namespace engine
