/*
 * Keeps three on/off switches in the preference store without a cached copy, the accessors sharing
 * one encoding through Read and Write.
 */
#include "core/VTLGameSetting.h"

#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"

engine::Ref<VTLGameSetting> VTLGameSetting::instance;

void VTLGameSetting::Awake() {
    // The identity check keeps a component that is already registered from destroying itself.
    if (instance && instance.get() != this) engine().Destroy(*instance);
    instance = engine::RefTo(this);
    engine().DontDestroyOnLoad(gameObject());
}

bool VTLGameSetting::Read(const char* key) const {
    // A key that was never written reads as 1, so the switch starts on; a stored 0 or 2 both read
    // as off.
    return CoreServices::Preferences(engine()).GetInt(key, 1) == 1;
}

void VTLGameSetting::Write(const char* key, bool value) {
    CoreServices::Preferences(engine()).SetInt(key, value ? 1 : 0);
}

bool VTLGameSetting::Sound() const { return Read(SOUND_KEY); }
void VTLGameSetting::SetSound(bool value) { Write(SOUND_KEY, value); }
bool VTLGameSetting::Music() const { return Read(MUSIC_KEY); }
void VTLGameSetting::SetMusic(bool value) { Write(MUSIC_KEY, value); }
bool VTLGameSetting::Vibration() const { return Read(VIBRATION_KEY); }
void VTLGameSetting::SetVibration(bool value) { Write(VIBRATION_KEY, value); }
