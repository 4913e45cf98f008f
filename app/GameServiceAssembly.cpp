#include "app/GameServiceAssembly.h"

#include "core/VTLGameSystem.h"
#include "engine/core/GameObject.h"
#include "online/StandaloneAnalyticsStartup.h"
#include "online/VTLFireBaseManager.h"
#include "online/VTLInterstialSystem.h"
#include "online/VTLTapdaqAdapter.h"
#include "online/VTLTapdaqVideoRequestService.h"

namespace {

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

}  // namespace

// The order is the services' start-up order. Before the analytics come the game-server reply
// parser ("ServerParsingService", serverParsingService), the game-server data service
// (dataServerService, which takes the reply parser from the container), the social-network
// sign-in (facebookService), then the adverts below; after the analytics the help mail
// (_helpService, initialised once it is kept).
void AssembleGameServices(VTLGameSystem& system) {
    AddTapdaqVideoRequestService(system);
    AddTapdaqAdapter(system);
    system.interstitialSystem = std::make_shared<VTLInterstialSystem>();
    AddFireBaseManager(system);
    AddFlurryHelper(system);
}
