#include "online/VTLTapdaqVideoRequestService.h"

bool VTLTapdaqVideoRequestService::isVideoReward() const { return false; }

void VTLTapdaqVideoRequestService::ShowVideoAds() {}

void VTLTapdaqVideoRequestService::Awake() {}

void VTLTapdaqVideoRequestService::Start() {}

void VTLTapdaqVideoRequestService::OnDestroy() {}
