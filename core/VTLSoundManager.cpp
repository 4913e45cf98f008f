/*
 * Seven of the effects go through PlayOnce, which needs the sound switch on, a player and a clip;
 * the difference sound is delayed and uses the player's own clip instead. Both switches are copies
 * of the VTLGameSetting values, so a change made there has no effect here until CheckSetting runs
 * again.
 */
#include "core/VTLSoundManager.h"

#include "core/VTLGameSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

engine::Ref<VTLSoundManager> VTLSoundManager::instance;

void VTLSoundManager::Awake() {
    if (instance && instance.get() != this) engine().Destroy(*instance);
    instance = engine::RefTo(this);
    engine().DontDestroyOnLoad(gameObject());
}

void VTLSoundManager::Start() { CheckSetting(VTLGameSetting::instance.get()); }

void VTLSoundManager::CheckSetting(const VTLGameSetting* gameSetting) {
    // Without a settings object both switches keep their present values, which start as on.
    if (!gameSetting) return;
    isMusicOn = gameSetting->Music();
    isSoundOn = gameSetting->Sound();
}

void VTLSoundManager::PlayOnce(const engine::AudioClipPtr& clip) {
    if (isSoundOn && soundPlayer && clip) soundPlayer->PlayOneShot(clip);
}

void VTLSoundManager::PlaySoundClick() { PlayOnce(click); }
void VTLSoundManager::PlaySoundFound() { PlayOnce(found); }
void VTLSoundManager::PlaySoundMiss() { PlayOnce(miss); }
void VTLSoundManager::PlaySoundHint() { PlayOnce(hint); }
void VTLSoundManager::PlaySoundLevelSelect() { PlayOnce(levelSelected); }
void VTLSoundManager::PlaySoundWin() { PlayOnce(win); }
void VTLSoundManager::PlaySoundLoose() { PlayOnce(loose); }

void VTLSoundManager::PlaySoundDifference(float delay) {
    if (!isSoundOn || !soundPlayer) return;
    soundPlayer->clip = difference;
    soundPlayer->PlayDelayed(delay);
}

void VTLSoundManager::PlayMusic() {
    if (musicPlayer && !musicPlayer->isPlaying() && isMusicOn) musicPlayer->Play();
}

void VTLSoundManager::PauseMusic() {
    if (musicPlayer && musicPlayer->isPlaying()) musicPlayer->Pause();
}

void VTLSoundManager::TurnOffMusic() {
    // With the switch off, PlayMusic does nothing until CheckSetting copies an on value again.
    isMusicOn = false;
    PauseMusic();
}
