// Turns the ad adapter's report that a rewarded video was closed into the game's two static
// events, brings the music back a second later and asks for the next video.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class VTLTapdaqListener : public engine::Component {
  public:
    struct VideoCallBack {
        std::function<void()> OnVideoSuccess;
        std::function<void()> OnVideoRewarded;
        std::function<void()> OnVideoFailed;
    };

    // A rewarded video ended with its reward.
    static engine::Event<> OnVideoComplete;
    // A rewarded video ended without reward.
    static engine::Event<> OnVideoFailed;
    // Run once by the next rewarded completion, then cleared; a failed one clears it.
    static std::function<void()> OnVideoCompleteFreeBoostIcon;
    static std::vector<VideoCallBack> ListVideoCallBack;

    // Two entries are equal when their three actions are empty or hold the same plain functions;
    // an entry equal to one already listed is not added again.
    static void AddVideoCallBack(std::function<void()> onSuccess, std::function<void()> onFailed,
                                 std::function<void()> onVideoRewarded);
    static void RemoveVideoCallBack(const std::function<void()>& onSuccess,
                                    const std::function<void()>& onFailed,
                                    const std::function<void()>& onVideoRewarded);

    void OnAdmobVideoComplete(bool isComplete);
    void OnVideoRewarded();
    void PlayVideoSuccess();
    void PlayVideoFailed();
    void InvokeVideoCallBack(bool isSuccess);
    void ResetGameSound();
    void RequestVideoAgain();
    engine::Routine Delay(std::function<void()> action);

  protected:
    void Awake() override;
    void OnDestroy() override;
};
