// Stand-ins for the sign-in, progress-pull and banner calls the home screen and the rating prompt
// make, until their services are built: nobody is ever signed in, no pull starts and no banner shows.
#include "online/VTLDataServerService.h"
#include "online/VTLFacebookService.h"
#include "online/VTLTapdaqAdapter.h"

engine::Event<> VTLDataServerService::onCompleted;
engine::Event<> VTLDataServerService::onFialed;

void VTLDataServerService::PullDataFromServer() {}

VTLFacebookService::VTLFacebookService(engine::Engine& engine) : engine_(engine) {}

bool VTLFacebookService::IsUserLogin() { return false; }

void VTLFacebookService::PerformLogin() {}

void VTLFacebookService::PullUserInfo(std::function<void(std::shared_ptr<VTLFacebookUser>)> /*OnComplete*/) {}

void VTLFacebookService::PerformFacebookLogout(std::function<void()> /*callBack*/) {}

void VTLTapdaqAdapter::SetShowBanner(bool /*is_show*/, BannerPosition /*position*/) {}

bool VTLTapdaqAdapter::OnMessage(std::string_view name, const std::any& argument) {
    return Component::OnMessage(name, argument);
}

void VTLTapdaqAdapter::OnEnable() {}

void VTLTapdaqAdapter::OnDisable() {}

void VTLTapdaqAdapter::Start() {}

void VTLTapdaqAdapter::Update() {}
