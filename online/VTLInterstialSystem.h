// When a full-screen interstitial shows: the placement rules over the advert settings record.
// Level play asks the before-gameplay rule at every level start; the other rules have no caller.
#pragma once

#include "online/VTLInterstitialCounter.h"

class VTLInterstialSystem {
  public:
    VTLInterstitialCounter interstitialCounter;
    int adsState = 0;
    // Set by the results panel when a rewarded video unlocked the next level, just before that
    // level starts; that start then shows nothing and is not counted.
    bool nextLevelByWatchingVideo = false;

    void ShowInterstitialBeforeGameplayAlways();
    void ShowInterstitialAtHome();
    void ShowInterstitialAtMap();
    void ShowInterstitialAtGameOver();
    void ShowInterstitialOrVideoAtGameOver();
};
