// The advert settings record, with the built-in defaults that are in force.
#pragma once

#include "engine/io/JsonRecord.h"

namespace Vantrel::AppConfiguration {

struct VTLAppConfigurationData {
    bool isBannerEnabled = true;
    bool isEnabledInterstitialHomeScreen = false;
    bool isEnabledInterstitialMapScreen = false;
    bool isEnabledInterstitialGameOver = false;
    bool isEnabledInterstitialBeforeGameplay = true;
    int numArriveHomeBeforeDisplayInterstitial = 3;
    int numArriveMapBeforeDisplayInterstitial = 3;
    // The two names below are the server's own keys, spelled so.
    int numArriveGameOverBeforeDialplayInterstitial = 1;
    int numArriveGamePlayBeforeDialplayInterstitial = 3;
};
SW_JSON_RECORD(VTLAppConfigurationData, isBannerEnabled, isEnabledInterstitialHomeScreen,
               isEnabledInterstitialMapScreen, isEnabledInterstitialGameOver,
               isEnabledInterstitialBeforeGameplay, numArriveHomeBeforeDisplayInterstitial,
               numArriveMapBeforeDisplayInterstitial, numArriveGameOverBeforeDialplayInterstitial,
               numArriveGamePlayBeforeDialplayInterstitial)

}  // namespace Vantrel::AppConfiguration
