// Social sign-in: whether the player is signed in, log-in, the profile fetch and log-out.
#pragma once

#include <functional>
#include <memory>

#include "core/VTLFacebookUser.h"
#include "engine/core/Event.h"

class VTLFacebookService {
  public:
    // Raised after a successful log-in, and after a failed or cancelled one.
    engine::Event<> LoginCompletedCallBack;
    engine::Event<> LoginFailCallBack;

    bool IsUserLogin();
    void PerformLogin();
    // Receives the player's profile, or none.
    void PullUserInfo(std::function<void(std::shared_ptr<VTLFacebookUser>)> OnComplete);
    void PerformFacebookLogout(std::function<void()> callBack);
};
