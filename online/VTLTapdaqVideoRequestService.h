// Keeps a rewarded video loaded, answers whether one is ready and shows it; an unavailable video
// is asked for again a minute later. Lives on the game system's "TapdaqVideoRequestService".
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class VTLTapdaqAdapter;

class VTLTapdaqVideoRequestService : public engine::Component {
  public:
    engine::Ref<VTLTapdaqAdapter> admobMediatorVideo;
    bool ads = false;

    // Whether a rewarded video is ready now; requests nothing.
    bool isVideoReward() const;
    // Pauses the music and shows the video; the outcome arrives as VTLTapdaqListener's
    // OnVideoComplete or OnVideoFailed.
    void ShowVideoAds();
    void RequestVideo();
    void OnVideoLoaded(bool isLoad);
    engine::Routine DelayNextVideoRequest();
    engine::Routine WaitInSecond(float delay);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    const std::string& Tag() const;
};
