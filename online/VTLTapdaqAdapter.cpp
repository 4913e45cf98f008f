#include "online/VTLTapdaqAdapter.h"

engine::Event<bool> VTLTapdaqAdapter::onBannerOpened;

void VTLTapdaqAdapter::SetShowBanner(bool /*is_show*/, BannerPosition position) { bannerPosition = position; }

bool VTLTapdaqAdapter::OnMessage(std::string_view name, const std::any& argument) {
    return Component::OnMessage(name, argument);
}

void VTLTapdaqAdapter::OnEnable() {}

void VTLTapdaqAdapter::OnDisable() {}

void VTLTapdaqAdapter::Start() {}

void VTLTapdaqAdapter::Update() {}
