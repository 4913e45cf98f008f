/*
 * Carries the ad adapter's two video events to the rest of the game. The flag of a closed video
 * picks the success or the failure path; each path settles the one-shot boost action, raises the
 * matching static event, runs the callback of the last listed entry, then schedules the music and
 * asks the request service for another video. The callback list works as a stack whose top alone
 * is called, so a caller must remove its entry to give the turn back to the one below. List,
 * events and boost action are static and do not belong to any one listener.
 */
#include "online/VTLTapdaqListener.h"

#include "core/VTLGameSystem.h"
#include "core/VTLSoundManager.h"
#include "online/VTLTapdaqAdapter.h"
#include "online/VTLTapdaqVideoRequestService.h"

namespace {

constexpr float MUSIC_BACK_SECONDS = 1.0f;

// Two actions are the same when both are empty, or both hold the same plain function.
bool SameAction(const std::function<void()>& a, const std::function<void()>& b) {
    if (!a || !b) return !a && !b;
    using Plain = void (*)();
    // target() gives null when the std::function holds anything but a plain function pointer, and
    // a lambda counts as something else even without captures. An entry that is to be found again
    // must therefore be registered with function pointers or empty actions.
    const Plain* pa = a.target<Plain>();
    const Plain* pb = b.target<Plain>();
    return pa && pb && *pa == *pb;
}

bool SameCallBack(const VTLTapdaqListener::VideoCallBack& entry, const std::function<void()>& onSuccess,
                  const std::function<void()>& onFailed, const std::function<void()>& onVideoRewarded) {
    return SameAction(entry.OnVideoSuccess, onSuccess) && SameAction(entry.OnVideoFailed, onFailed) &&
           SameAction(entry.OnVideoRewarded, onVideoRewarded);
}

}  // namespace

engine::Event<> VTLTapdaqListener::OnVideoComplete;
engine::Event<> VTLTapdaqListener::OnVideoFailed;
std::function<void()> VTLTapdaqListener::OnVideoCompleteFreeBoostIcon;
std::vector<VTLTapdaqListener::VideoCallBack> VTLTapdaqListener::ListVideoCallBack;

// The listener lives for the whole run; leaving the events when it dies keeps a later engine's
// raise from reaching it.
void VTLTapdaqListener::Awake() {
    VTLTapdaqAdapter::OnPlayVideoComplete.Add([this](bool isComplete) { OnAdmobVideoComplete(isComplete); },
                                              this);
    VTLTapdaqAdapter::OnVideoRewarded.Add([this] { OnVideoRewarded(); }, this);
}

void VTLTapdaqListener::OnDestroy() {
    VTLTapdaqAdapter::OnPlayVideoComplete.RemoveAll(this);
    VTLTapdaqAdapter::OnVideoRewarded.RemoveAll(this);
}

void VTLTapdaqListener::AddVideoCallBack(std::function<void()> onSuccess, std::function<void()> onFailed,
                                         std::function<void()> onVideoRewarded) {
    for (const VideoCallBack& entry : ListVideoCallBack) {
        // A repeated entry keeps its old place: with A and B listed, adding A again leaves B last,
        // and B still gets the outcome.
        if (SameCallBack(entry, onSuccess, onFailed, onVideoRewarded)) return;
    }
    // The struct's order is success, rewarded, failed, while the parameters run success, failed,
    // rewarded; swapping the last two would still compile.
    ListVideoCallBack.push_back({std::move(onSuccess), std::move(onVideoRewarded), std::move(onFailed)});
}

void VTLTapdaqListener::RemoveVideoCallBack(const std::function<void()>& onSuccess,
                                            const std::function<void()>& onFailed,
                                            const std::function<void()>& onVideoRewarded) {
    for (auto it = ListVideoCallBack.begin(); it != ListVideoCallBack.end(); ++it) {
        if (SameCallBack(*it, onSuccess, onFailed, onVideoRewarded)) {
            // Erasing invalidates the iterator, so the loop must end here.
            ListVideoCallBack.erase(it);
            return;
        }
    }
}

void VTLTapdaqListener::OnAdmobVideoComplete(bool isComplete) {
    if (isComplete) {
        PlayVideoSuccess();
    } else {
        PlayVideoFailed();
    }
}

void VTLTapdaqListener::OnVideoRewarded() {
    if (ListVideoCallBack.empty()) return;
    if (const auto& action = ListVideoCallBack.back().OnVideoRewarded) action();
}

void VTLTapdaqListener::PlayVideoSuccess() {
    if (OnVideoCompleteFreeBoostIcon) {
        // Taken out and cleared before the call, so a boost action that sets a new one for the
        // next video does not have it wiped. The explicit nullptr is needed because a moved-from
        // std::function is not guaranteed to be empty.
        std::function<void()> boost = std::move(OnVideoCompleteFreeBoostIcon);
        OnVideoCompleteFreeBoostIcon = nullptr;
        boost();
    }
    InvokeVideoCallBack(true);
    ResetGameSound();
    RequestVideoAgain();
}

void VTLTapdaqListener::PlayVideoFailed() {
    OnVideoCompleteFreeBoostIcon = nullptr;
    InvokeVideoCallBack(false);
    ResetGameSound();
    RequestVideoAgain();
}

void VTLTapdaqListener::InvokeVideoCallBack(bool isSuccess) {
    (isSuccess ? OnVideoComplete : OnVideoFailed).Raise();
    if (ListVideoCallBack.empty()) return;
    const VideoCallBack& last = ListVideoCallBack.back();
    // A copy, because the action may add or remove entries and so destroy the stored one while it
    // runs. The list is read after the event, so a handler that changes it also changes who is
    // called.
    const std::function<void()> action = isSuccess ? last.OnVideoSuccess : last.OnVideoFailed;
    if (action) action();
}

void VTLTapdaqListener::ResetGameSound() {
    // The sound manager is looked up when the wait is over, not when it starts, since it may be
    // gone by then.
    StartCoroutine(Delay([] {
        if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlayMusic();
    }));
}

void VTLTapdaqListener::RequestVideoAgain() {
    if (VTLTapdaqVideoRequestService* service = VTLGameSystem::Instance().tapdaqVideoRequestService.get())
        service->RequestVideo();
}

engine::Routine VTLTapdaqListener::Delay(std::function<void()> action) {
    co_await engine::WaitForSeconds(MUSIC_BACK_SECONDS);
    if (action) action();
}
