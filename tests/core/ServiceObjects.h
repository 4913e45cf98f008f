// The persistent managers as a scene would place them, with stand-in clips for the recorder.
#pragma once

#include <memory>
#include <string>

#include "core/AlertTemplates.h"
#include "core/VTLAlertManager.h"
#include "core/VTLGameSetting.h"
#include "core/VTLNavigationStack.h"
#include "core/VTLSoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace servicestest {

// The clip has just a name and a length; the tests recognise a sound by that name, so the default
// length suits short effects.
inline engine::AudioClipPtr Clip(const std::string& name, float seconds = 0.3f) {
    return std::make_shared<engine::AudioClip>(name, seconds);
}

inline VTLSoundManager& AddSoundManager(engine::Engine& engine, const std::string& name = "SoundManager") {
    // The scope stays open until the function returns, so the players and clips below are all
    // assigned before it closes.
    engine::ConstructionScope scope(engine);
    engine::GameObject& object = engine.CreateObject(name);
    auto& music = object.AddComponent<engine::AudioSource>();
    music.clip = Clip("music", 28.8f);
    music.loop = true;
    // This second source gets no clip of its own, since effects share it while the first source
    // loops the music.
    auto& effects = object.AddComponent<engine::AudioSource>();
    auto& sound = object.AddComponent<VTLSoundManager>();
    sound.musicPlayer = engine::RefTo(&music);
    sound.soundPlayer = engine::RefTo(&effects);
    sound.difference = Clip("difference");
    sound.found = Clip("found");
    sound.hint = Clip("hint");
    sound.levelSelected = Clip("levelSelected");
    sound.loose = Clip("loose");
    sound.miss = Clip("miss");
    sound.win = Clip("win");
    sound.click = Clip("click");
    return sound;
}

// Settings, sound, navigation stack and alert manager, the alert templates and a canvas.
inline void AddServices(engine::Engine& engine) {
    // The templates are registered before the alert manager is added. The canvas is created last,
    // so none of the managers can count on it while they are being added.
    AlertTemplates::Register(engine);
    engine.CreateObject("GameSetting").AddComponent<VTLGameSetting>();
    AddSoundManager(engine);
    engine.CreateObject("NavigationStack").AddComponent<VTLNavigationStack>();
    engine.CreateObject("AlertManager").AddComponent<VTLAlertManager>();
    engine::CreateCanvas(engine);
}

}  // namespace servicestest
