/*
 * Holds an engine's sound backend as a frame system and starts delayed plays once game time
 * reaches them. Of returns the installed system or installs one with a default backend, while Find
 * only looks. Sources sign up through ScheduleDelayed and Animate goes through them; the start
 * time itself stays in the source.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/EngineService.h"
#include "engine/platform/Headless.h"

namespace engine {
namespace {

// Without a sound device the silent backend keeps voices' lengths as a device would, without
// mixing sound nobody hears (SDL's dummy device took 0.3% of a core on an idle screen).
std::unique_ptr<AudioBackend> DefaultBackend(Engine& engine) {
    // A headless run does not try the device at all; otherwise a failed Open falls through to the
    // recorder.
    if (!IsHeadlessRun()) {
        if (auto mixer = MixerAudioBackend::Open()) return mixer;
    }
    return std::make_unique<RecordingAudioBackend>(engine.time());
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {
    engine_.AddSystem(*this);
}

AudioSystem::~AudioSystem() { engine_.RemoveSystem(*this); }

AudioSystem& AudioSystem::Of(Engine& engine) {
    if (AudioSystem* system = Find(engine)) return *system;
    return Install(engine, DefaultBackend(engine));
}

AudioSystem* AudioSystem::Find(const Engine& engine) { return FindService<AudioSystem>(engine); }

AudioSystem& AudioSystem::Install(Engine& engine, std::unique_ptr<AudioBackend> backend) {
    return InstallService(engine, "AudioSystem", std::make_unique<AudioSystem>(engine, std::move(backend)));
}

RecordingAudioBackend* AudioSystem::recorder() {
    return dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

void AudioSystem::ScheduleDelayed(AudioSource& source) {
    Ref<AudioSource> ref = RefTo(&source);
    // A source is listed once. A second PlayDelayed only overwrites the time the source holds, so
    // 12 replaced by 15 gives one start, at 15.
    if (std::find(delayed_.begin(), delayed_.end(), ref) == delayed_.end()) delayed_.push_back(ref);
}

void AudioSystem::Animate() {
    const double now = engine_.time().time;
    std::vector<Ref<AudioSource>> waiting;
    // The list is swapped out so that sources not yet due can go back into delayed_ during the
    // loop.
    waiting.swap(delayed_);
    for (const Ref<AudioSource>& ref : waiting) {
        AudioSource* source = ref.get();
        // A reference that yields no source, or a source whose wait Play or Stop has cleared,
        // drops out of the list here.
        if (!source || !source->delayedStart_) continue;
        if (*source->delayedStart_ <= now) {
            source->StartDelayed();
        } else {
            delayed_.push_back(ref);
        }
    }
}

}  // namespace engine
