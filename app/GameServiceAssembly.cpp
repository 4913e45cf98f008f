#include "app/GameServiceAssembly.h"

#include <functional>
#include <memory>
#include <string>

#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "online/ProgressPushLine.h"
#include "online/StandaloneAnalyticsStartup.h"
#include "online/VTLDataServerService.h"
#include "online/VTLFacebookService.h"
#include "online/VTLFireBaseManager.h"
#include "online/VTLHelpManager.h"
#include "online/VTLInterstialSystem.h"
#include "online/VTLServerParsingService.h"
#include "online/VTLTapdaqAdapter.h"
#include "online/VTLTapdaqVideoRequestService.h"

namespace {

// The game-server client, a child object so that it lives as long as the container.
void AddServerParsingService(VTLGameSystem& system) {
    engine::GameObject& object = system.gameObject().CreateChild("ServerParsingService");
    system.serverParsingService = engine::RefTo(&object.AddComponent<VTLServerParsingService>());
}

// Every save of the data model goes to the game server while the player is signed in, one push in
// flight per player, except while the records wait for the server's copy after a damaged save.
void ConnectProgressPush(VTLGameSystem& system) {
    VTLGameData* data = VTLGameData::instance;
    if (!data) return;
    auto line = std::make_shared<ProgressPushLine>(
        [container = engine::RefTo(&system)](const ProgressPushLine::Player& player,
                                             std::shared_ptr<VTLData> copy, std::function<void(bool)> done) {
            if (!container || !container->serverParsingService) return done(false);
            container->serverParsingService->ValidateTokenAndPushData(
                player.id, player.name, player.email, std::move(copy), [done](bool success) {
                    engine::Log::Info(std::string("Push data to server with Status success : ") +
                                      (success ? "True" : "False"));
                    done(success);
                });
        });
    data->pushToServer = [container = engine::RefTo(&system), line](const VTLLevelModelList& list) {
        VTLGameData* model = VTLGameData::instance;
        if (!container || !model || !container->facebookService || !container->serverParsingService) return;
        if (!container->facebookService->IsUserLogin()) return;
        if (model->AwaitsServerCopy()) {
            engine::Log::Info(
                "The progress started afresh after a damaged save; it is not pushed before "
                "the server's copy has been pulled.");
            return;
        }
        auto progress = std::make_shared<VTLData>();
        progress->models = std::make_shared<VTLLevelModelList>(list);
        progress->gamePlayCounter = model->GamePlayCounter();
        const std::shared_ptr<VTLFacebookUser> user = model->facebookUser();
        line->Push({user ? user->userId.value_or("") : "", user ? user->userName.value_or("") : "",
                    user ? user->email.value_or("") : ""},
                   progress);
    };
}

// The rewarded-video requests; the service finds the adapter when it starts, after it was added.
void AddTapdaqVideoRequestService(VTLGameSystem& system) {
    engine::GameObject& object = system.gameObject().CreateChild("TapdaqVideoRequestService");
    system.tapdaqVideoRequestService = engine::RefTo(&object.AddComponent<VTLTapdaqVideoRequestService>());
}

// The advert mediator, on an object that is a child before the component is added.
void AddTapdaqAdapter(VTLGameSystem& system) {
    engine::GameObject& object = system.gameObject().CreateChild("TapdaqAdapterService");
    system._tapdaqMediatorService = engine::RefTo(&object.AddComponent<VTLTapdaqAdapter>());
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

// The help and feedback mail, last; it reads the device facts and the support address once.
void AddHelpService(VTLGameSystem& system) {
    system._helpService = std::make_shared<Vantrel::HelpModule::VTLHelpManager>(system.engine());
    system._helpService->Initialize();
}

}  // namespace

// The order is the services' start-up order; after the analytics comes the help mail
// (_helpService, initialised once it is kept).
void AssembleGameServices(VTLGameSystem& system) {
    AddServerParsingService(system);
    system.dataServerService = std::make_shared<VTLDataServerService>(system);
    // Starts the social network's SDK when the device is online.
    system.facebookService = std::make_shared<VTLFacebookService>(system.engine());
    ConnectProgressPush(system);
    AddTapdaqVideoRequestService(system);
    AddTapdaqAdapter(system);
    system.interstitialSystem = std::make_shared<VTLInterstialSystem>();
    AddFireBaseManager(system);
    AddFlurryHelper(system);
    AddHelpService(system);
}
