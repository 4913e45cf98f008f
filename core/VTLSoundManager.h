// The game's music and its eight sound effects, obeying the sound and music switches as last
// copied by CheckSetting. The newest sound manager replaces an older one.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class VTLGameSetting;

class VTLSoundManager : public engine::Component {
  public:
    static engine::Ref<VTLSoundManager> instance;

    // Copies the two sound switches; starts and stops nothing.
    void CheckSetting(const VTLGameSetting* gameSetting);

    void PlaySoundClick();
    void PlaySoundFound();
    // The effects player's own clip becomes the difference clip and sounds after `delay` seconds;
    // a second call before then replaces the first.
    void PlaySoundDifference(float delay);
    void PlaySoundMiss();
    void PlaySoundHint();
    void PlaySoundLevelSelect();
    void PlaySoundWin();
    void PlaySoundLoose();
    // Starts (or resumes) the music when it is not playing and music is on.
    void PlayMusic();
    // Pauses the music when it plays, whatever the switch.
    void PauseMusic();
    void TurnOffMusic();
    void TurnOffSound() { isSoundOn = false; }

    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundOn() const { return isSoundOn; }

    // Scene data.
    engine::Ref<engine::AudioSource> musicPlayer;
    engine::Ref<engine::AudioSource> soundPlayer;
    engine::AudioClipPtr difference;
    engine::AudioClipPtr found;
    engine::AudioClipPtr hint;
    engine::AudioClipPtr levelSelected;
    engine::AudioClipPtr loose;
    engine::AudioClipPtr miss;
    engine::AudioClipPtr win;
    engine::AudioClipPtr click;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void PlayOnce(const engine::AudioClipPtr& clip);

    bool isMusicOn = true;
    bool isSoundOn = true;
};
