/*
 * Listens to the adapter's static banner event while enabled and forwards each report to the
 * layout component; a report of a closed banner also tells the adapter to stop showing it.
 */
#include "online/VTLGameplayPositionBaseOnAd.h"

#include "core/VTLGameSystem.h"
#include "online/IAdBannerLayout.h"
#include "online/VTLTapdaqAdapter.h"

void VTLGameplayPositionBaseOnAd::OnEnable() {
    // The second argument is the key by which OnDisable removes this handler; the lambda holds a
    // raw this, so it must not outlive the component.
    VTLTapdaqAdapter::onBannerOpened.Add([this](bool isOpened) { OnBannerOpened(isOpened); }, this);
}

void VTLGameplayPositionBaseOnAd::OnDisable() { VTLTapdaqAdapter::onBannerOpened.RemoveAll(this); }

IAdBannerLayout* VTLGameplayPositionBaseOnAd::Layout() const {
    // Null when scale is unset or its component does not implement IAdBannerLayout; the layout
    // step is then skipped.
    return dynamic_cast<IAdBannerLayout*>(scale.get());
}

void VTLGameplayPositionBaseOnAd::OnBannerOpened(bool isOpened) {
    if (IAdBannerLayout* layout = Layout()) layout->PositioningBaseOnAdBanner(isOpened);
    if (isOpened) return;
    if (VTLTapdaqAdapter* adapter = VTLGameSystem::Instance()._tapdaqMediatorService.get())
        adapter->SetShowBanner(false, VTLTapdaqAdapter::BannerPosition::Bottom);
}
