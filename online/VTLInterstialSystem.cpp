/*
 * Counts arrivals at each placement and shows an interstitial once the configured count is reached
 * and an advert is available. Each rule checks its enabled flag first, then counts, then asks the
 * adapter and the VTLInterstitialCounter test. A counter goes back to 0 only when an advert is
 * shown, so an arrival that finds none available keeps its count and the next arrival tries again.
 */
#include "online/VTLInterstialSystem.h"

#include "core/VTLAppConfigurationData.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Log.h"
#include "online/VTLTapdaqAdapter.h"

namespace {

using Vantrel::AppConfiguration::VTLAppConfigurationData;

// Looked up at each call, so a data model that appears later takes effect; the static defaults
// stand in until then.
const VTLAppConfigurationData& Settings() {
    static const VTLAppConfigurationData defaults;
    const VTLGameData* data = VTLGameData::instance;
    return data && data->appConfigurationData ? *data->appConfigurationData : defaults;
}

VTLTapdaqAdapter* Adapter() { return VTLGameSystem::Instance()._tapdaqMediatorService.get(); }

// The home, level-map and game-over rules: count the arrival, show one once the count is reached.
void CountAndShow(bool enabled, int32_t& counter, bool allowed(const VTLInterstitialCounter&),
                  const VTLInterstitialCounter& counters) {
    if (!enabled) return;
    // `counter` is a field of `counters`, so the test below already sees this arrival. With a
    // configured count of 3, the third arrival may show; if no advert is available then, the
    // counter moves on to 4 and the fourth may.
    ++counter;
    VTLTapdaqAdapter* adapter = Adapter();
    if (adapter && adapter->IsInsterstitailAvailable() && allowed(counters)) {
        adapter->ShowInterstitial();
        counter = 0;
    }
}

}  // namespace

void VTLInterstialSystem::ShowInterstitialBeforeGameplayAlways() {
    if (!Settings().isEnabledInterstitialBeforeGameplay || nextLevelByWatchingVideo) {
        // The flag is used up by this one start, even when the placement is disabled, so it cannot
        // silence a later start.
        nextLevelByWatchingVideo = false;
        return;
    }
    ++interstitialCounter._beforePlayCounter;
    VTLTapdaqAdapter* adapter = Adapter();
    if (adapter && adapter->IsInsterstitailAvailable() && interstitialCounter.IsAllowShowBeforePlay()) {
        adapter->ShowInterstitial();
        interstitialCounter._beforePlayCounter = 0;
        return;
    }
    // Reached for three causes: no adapter, no available advert, or a count that is still too low.
    engine::Log::Info("Interstitial is not available yet!");
}

void VTLInterstialSystem::ShowInterstitialAtHome() {
    CountAndShow(
        Settings().isEnabledInterstitialHomeScreen, interstitialCounter._homeCounter,
        [](const VTLInterstitialCounter& c) { return c.IsAllowShowAtHome(); }, interstitialCounter);
}

void VTLInterstialSystem::ShowInterstitialAtMap() {
    CountAndShow(
        Settings().isEnabledInterstitialMapScreen, interstitialCounter._mapCounter,
        [](const VTLInterstitialCounter& c) { return c.IsAllowShowAtMap(); }, interstitialCounter);
}

void VTLInterstialSystem::ShowInterstitialAtGameOver() {
    CountAndShow(
        Settings().isEnabledInterstitialGameOver, interstitialCounter._gameOverCounter,
        [](const VTLInterstitialCounter& c) { return c.IsAllowShowAtGameOver(); }, interstitialCounter);
}

void VTLInterstialSystem::ShowInterstitialOrVideoAtGameOver() {
    if (!Settings().isEnabledInterstitialGameOver) return;
    ++interstitialCounter._gameOverCounter;
    // Tested before the adapter check, so the answer is logged even without an adapter.
    const bool allowed = interstitialCounter.IsAllowShowAtGameOver();
    engine::Log::Info(std::string("IsAllowShowAtGameOver ") + (allowed ? "True" : "False"));
    VTLTapdaqAdapter* adapter = Adapter();
    if (!adapter) return;
    // The plain interstitial comes first and the video is the fallback; both reset the same
    // counter.
    if (adapter->IsInsterstitailAvailable() && allowed) {
        adapter->ShowInterstitial();
        interstitialCounter._gameOverCounter = 0;
    } else if (adapter->IsInterstialVideoLoaded() && allowed) {
        adapter->ShowInterstialVideo();
        interstitialCounter._gameOverCounter = 0;
    }
}
