#include "online/VTLFacebookService.h"

bool VTLFacebookService::IsUserLogin() { return false; }

void VTLFacebookService::PerformLogin() {}

void VTLFacebookService::PullUserInfo(std::function<void(std::shared_ptr<VTLFacebookUser>)> /*OnComplete*/) {}

void VTLFacebookService::PerformFacebookLogout(std::function<void()> /*callBack*/) {}
