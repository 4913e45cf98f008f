/*
 * Shifts a rectangle by `rise` when the adapter reports its banner open, and back when it is gone.
 * Awake records the resting place and each move is computed from that record, so repeated reports
 * do not add up.
 */
#include "screens/BannerRoom.h"

#include "core/VTLGameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "online/VTLTapdaqAdapter.h"

bool BannerRoom::BannerOpen() {
    const VTLTapdaqAdapter* ads = VTLGameSystem::Instance()._tapdaqMediatorService.get();
    return ads && ads->isBannerOpen();
}

void BannerRoom::Awake() {
    if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        basePosition = rect->anchoredPosition();
        baseOffsetMin = rect->offsetMin();
    }
}

void BannerRoom::OnEnable() {
    VTLTapdaqAdapter::onBannerOpened.Add([this](bool opened) { Apply(opened); }, this);
    // Catches up with a banner that opened or closed while this component was not subscribed.
    Apply(BannerOpen());
}

void BannerRoom::OnDisable() { VTLTapdaqAdapter::onBannerOpened.RemoveAll(this); }

void BannerRoom::Apply(bool bannerOpen) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float by = bannerOpen ? rise : 0;
    // Anchors apart in y mean a stretched height: a bottom edge resting at 40 goes to 295 with a
    // rise of 255.
    if (rect->anchorMin().y != rect->anchorMax().y) {
        rect->SetOffsetMin({rect->offsetMin().x, baseOffsetMin.y + by});
    } else {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, basePosition.y + by});
    }
}
