// The preference store's file, read at start as the game reads it.
#include "engine/io/Preferences.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    engine::Preferences preferences(fuzz::ScratchFile("preferences.json", {data, size}));
    preferences.GetInt("game-play-counter");
    preferences.GetString("currentLangCode");
    preferences.SetInt("game-play-counter", preferences.GetInt("game-play-counter") + 1);
    return 0;
}
