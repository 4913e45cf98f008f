#include "online/VTLInterstialSystem.h"

void VTLInterstialSystem::ShowInterstitialBeforeGameplayAlways() {}
