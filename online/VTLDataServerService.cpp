#include "online/VTLDataServerService.h"

engine::Event<> VTLDataServerService::onCompleted;
engine::Event<> VTLDataServerService::onFialed;

void VTLDataServerService::PullDataFromServer() {}
