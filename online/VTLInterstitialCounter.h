// The arrival counters of the interstitial rules, in memory only: they start at 0 with each run.
#pragma once

#include <cstdint>

class VTLInterstitialCounter {
  public:
    int32_t _beforePlayCounter = 0;
    int32_t _homeCounter = 0;
    int32_t _mapCounter = 0;
    int32_t _gameOverCounter = 0;

    // Each counter has reached its count in the game data model's advert settings.
    bool IsAllowShowBeforePlay() const;
    bool IsAllowShowAtHome() const;
    bool IsAllowShowAtMap() const;
    bool IsAllowShowAtGameOver() const;

    void ArriveGamePlay() { ++_beforePlayCounter; }
    void ArrivedHome() { ++_homeCounter; }
    void ArriveMap() { ++_mapCounter; }
    void ArriveGameOver() { ++_gameOverCounter; }
    void ResetArriveGamePlay() { _beforePlayCounter = 0; }
    void ResetArriveHome() { _homeCounter = 0; }
    void ResetArriveMap() { _mapCounter = 0; }
    void ResetArriveGameOver() { _gameOverCounter = 0; }
};
