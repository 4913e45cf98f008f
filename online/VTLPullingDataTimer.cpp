/*
 * Requests the test account's data from the server service at start and sets pullingCompleted when
 * data arrives. A missing service or a null result leaves the flag false.
 */
#include "online/VTLPullingDataTimer.h"

#include "core/VTLGameSystem.h"
#include "engine/core/Log.h"
#include "online/VTLServerParsingService.h"

void VTLPullingDataTimer::Start() {
    VTLServerParsingService* client = VTLGameSystem::Instance().serverParsingService.get();
    if (!client) return;
    // The reply can come after the component is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<VTLPullingDataTimer> self = engine::RefTo(this);
    client->ValidateTokenAndGetDataFromServer(testSocialId, testName, testEmail,
                                              [self](std::shared_ptr<VTLData> data) {
                                                  if (!data) {
                                                      engine::Log::Info("Pulling failed !");
                                                      return;
                                                  }
                                                  engine::Log::Info("Pulling done !");
                                                  if (self) self->pullingCompleted = true;
                                              });
}
