/*
 * Creates the managers that the app core shares between scenes, testing each one's static instance
 * first. The alert templates are registered before any manager object is created. The sound
 * manager takes the most wiring: it gets two audio sources and its clips, loaded from the packaged
 * sounds.
 */
#include "core/CoreServiceObjects.h"

#include <string>

#include "core/AlertTemplates.h"
#include "core/CoreServices.h"
#include "core/VTLAlertManager.h"
#include "core/VTLGameSetting.h"
#include "core/VTLNavigationStack.h"
#include "core/VTLSoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace {

// A packaged sound ("Sounds/click"); none, with an error line, when it is missing.
engine::AudioClipPtr LoadSound(engine::Engine& engine, const std::string& name) {
    // The name comes without an extension; a .wav or an .ogg file will do.
    const auto file = CoreServices::Resources(engine).Find("Sounds/" + name, {".wav", ".ogg"});
    if (!file) {
        engine::Log::Error("The sound '" + name + "' is not packaged.");
        return nullptr;
    }
    return engine::AudioSystem::Of(engine).LoadClip(file->string());
}

// Two sources sit on the same object so that looping music and effects play independently, each
// with its own clip and volume.
void AddSoundManager(engine::Engine& engine) {
    engine::GameObject& object = engine.CreateObject("SoundManager");
    auto& music = object.AddComponent<engine::AudioSource>();
    music.clip = LoadSound(engine, "music");
    music.loop = true;
    music.SetVolume(0.6f);
    auto& effects = object.AddComponent<engine::AudioSource>();
    auto& sound = object.AddComponent<VTLSoundManager>();
    sound.musicPlayer = engine::RefTo(&music);
    sound.soundPlayer = engine::RefTo(&effects);
    // A sound that is not packaged leaves its field null, and the set-up carries on with the next.
    sound.difference = LoadSound(engine, "difference");
    sound.found = LoadSound(engine, "found");
    sound.hint = LoadSound(engine, "hint");
    sound.levelSelected = LoadSound(engine, "levelSelected");
    sound.loose = LoadSound(engine, "loose");
    sound.miss = LoadSound(engine, "miss");
    sound.win = LoadSound(engine, "win");
    sound.click = LoadSound(engine, "click");
}

}  // namespace

void CoreServiceObjects::AddMissing(engine::Engine& engine) {
    // The normal template stands for both: when it is registered, the gameplay one is taken to be
    // there too.
    if (!engine.templates().Has(AlertTemplates::NORMAL)) AlertTemplates::Register(engine);
    engine::ConstructionScope scope(engine);
    // Each manager is tested on its own, so a scene that already has some of them gets just the
    // rest.
    if (!VTLGameSetting::instance) engine.CreateObject("GameSetting").AddComponent<VTLGameSetting>();
    if (!VTLSoundManager::instance) AddSoundManager(engine);
    if (!VTLNavigationStack::instance)
        engine.CreateObject("NavigationStack").AddComponent<VTLNavigationStack>();
    if (!VTLAlertManager::instance) engine.CreateObject("AlertManager").AddComponent<VTLAlertManager>();
}
