/*
 * Compares each arrival counter with its count in the advert settings, read afresh at each call.
 * These tests change nothing; counting and resetting are up to the caller.
 */
#include "online/VTLInterstitialCounter.h"

#include "core/VTLAppConfigurationData.h"
#include "core/VTLGameData.h"

namespace {

// The data model's settings, or the built-in ones when there is no data model.
const Vantrel::AppConfiguration::VTLAppConfigurationData& Settings() {
    static const Vantrel::AppConfiguration::VTLAppConfigurationData defaults;
    const VTLGameData* data = VTLGameData::instance;
    return data && data->appConfigurationData ? *data->appConfigurationData : defaults;
}

}  // namespace

bool VTLInterstitialCounter::IsAllowShowBeforePlay() const {
    // At or above, not equal, because a counter can pass its mark while no advert is available:
    // with a setting of 3, a counter of 2 fails while 3 and 4 pass.
    return _beforePlayCounter >= Settings().numArriveGamePlayBeforeDialplayInterstitial;
}

bool VTLInterstitialCounter::IsAllowShowAtHome() const {
    return _homeCounter >= Settings().numArriveHomeBeforeDisplayInterstitial;
}

bool VTLInterstitialCounter::IsAllowShowAtMap() const {
    return _mapCounter >= Settings().numArriveMapBeforeDisplayInterstitial;
}

bool VTLInterstitialCounter::IsAllowShowAtGameOver() const {
    return _gameOverCounter >= Settings().numArriveGameOverBeforeDialplayInterstitial;
}
