// The player's three switches (sound effects, music, vibration), read from and written to the
// preference store on every access. The newest settings component replaces an older one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VTLGameSetting : public engine::Component {
  public:
    static constexpr const char* SOUND_KEY = "game-sound-setting";
    static constexpr const char* MUSIC_KEY = "game-music-setting";
    static constexpr const char* VIBRATION_KEY = "game-vibration-setting";

    static engine::Ref<VTLGameSetting> instance;

    // On (the default) only while the stored value is 1.
    bool Sound() const;
    void SetSound(bool value);
    bool Music() const;
    void SetMusic(bool value);
    bool Vibration() const;
    void SetVibration(bool value);

  protected:
    void Awake() override;

  private:
    bool Read(const char* key) const;
    void Write(const char* key, bool value);
};
