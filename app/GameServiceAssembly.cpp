#include "app/GameServiceAssembly.h"

#include <string>

#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "online/StandaloneAnalyticsStartup.h"
#include "online/VTLDataServerService.h"
#include "online/VTLFacebookService.h"
#include "online/VTLFireBaseManager.h"
#include "online/VTLServerParsingService.h"

namespace {

// The game-server client, a child object so that it lives as long as the container.
void AddServerParsingService(VTLGameSystem& system) {
    engine::GameObject& object = system.gameObject().CreateChild("ServerParsingService");
    system.serverParsingService = engine::RefTo(&object.AddComponent<VTLServerParsingService>());
}

// Every save of the data model goes to the game server while the player is signed in.
void ConnectProgressPush(VTLGameSystem& system) {
    VTLGameData* data = VTLGameData::instance;
    if (!data) return;
    data->pushToServer = [container = engine::RefTo(&system)](const VTLLevelModelList& list) {
        VTLGameData* model = VTLGameData::instance;
        if (!container || !model || !container->facebookService || !container->serverParsingService) return;
        if (!container->facebookService->IsUserLogin()) return;
        auto progress = std::make_shared<VTLData>();
        progress->models = std::make_shared<VTLLevelModelList>(list);
        progress->gamePlayCounter = model->GamePlayCounter();
        const std::shared_ptr<VTLFacebookUser> user = model->facebookUser();
        container->serverParsingService->ValidateTokenAndPushData(
            user ? user->userId.value_or("") : "", user ? user->userName.value_or("") : "",
            user ? user->email.value_or("") : "", progress, [](bool success) {
                engine::Log::Info(std::string("Push data to server with Status success : ") +
                                  (success ? "True" : "False"));
            });
    };
}

// The analytics sender every screen reaches as fireBaseManager.
void AddFireBaseManager(VTLGameSystem& system) {
    engine::GameObject& object = system.gameObject().CreateChild("FirebaseManager");
    system.fireBaseManager = engine::RefTo(&object.AddComponent<VTLFireBaseManager>());
}

// The stand-alone analytics service's own start-up component.
void AddFlurryHelper(VTLGameSystem& system) {
    system.gameObject().CreateChild("FlurryHelper").AddComponent<StandaloneAnalyticsStartup>();
}

}  // namespace

// The order is the services' start-up order. After the sign-in come the rewarded-video requests
// ("TapdaqVideoRequestService", tapdaqVideoRequestService), the advert mediator
// ("TapdaqAdapterService", made a child before it gets its VTLTapdaqAdapter,
// _tapdaqMediatorService) and the interstitial adverts (interstitialSystem); after the analytics
// the help mail (_helpService, initialised once it is kept).
void AssembleGameServices(VTLGameSystem& system) {
    AddServerParsingService(system);
    system.dataServerService = std::make_shared<VTLDataServerService>(system);
    // Starts the social network's SDK when the device is online.
    system.facebookService = std::make_shared<VTLFacebookService>(system.engine());
    ConnectProgressPush(system);
    AddFireBaseManager(system);
    AddFlurryHelper(system);
}
