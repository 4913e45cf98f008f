// Stand-ins for the banner calls the home screen and the rating prompt make, until the ad adapter
// is built: no banner shows.
#include "online/VTLTapdaqAdapter.h"

void VTLTapdaqAdapter::SetShowBanner(bool /*is_show*/, BannerPosition /*position*/) {}

bool VTLTapdaqAdapter::OnMessage(std::string_view name, const std::any& argument) {
    return Component::OnMessage(name, argument);
}

void VTLTapdaqAdapter::OnEnable() {}

void VTLTapdaqAdapter::OnDisable() {}

void VTLTapdaqAdapter::Start() {}

void VTLTapdaqAdapter::Update() {}
