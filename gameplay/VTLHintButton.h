// Level play's hint button: shows the hints left, and once they are used up turns into a video
// button whose rewarded video gives two more.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

enum class BUTTONHINT_STAT { FREE = 0, VIDEO = 1 };

class VTLHintButton : public engine::Component {
  public:
    static constexpr int VIDEO_REWARD = 2;
    static constexpr int DEVELOPER_REWARD = 5;

    // Scene data.
    engine::Ref<engine::GameObject> iconVideo;
    engine::Ref<engine::GameObject> iconCounter;
    engine::Ref<engine::Text> textCounter;
    BUTTONHINT_STAT state = BUTTONHINT_STAT::FREE;

    void EventClicked();
    void PlayVideo();
    void GiveReward() { AddHints(VIDEO_REWARD); }
    void OnVideoComplete() { GiveReward(); }
    void OnVideoFailed() {}

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void AddHints(int count);
    void ShowState(BUTTONHINT_STAT value);
    void ShowCounter();
    void OfferVideo();
};
