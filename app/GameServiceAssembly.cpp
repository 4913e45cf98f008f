#include "app/GameServiceAssembly.h"

#include "core/VTLGameSystem.h"
#include "engine/core/GameObject.h"
#include "online/StandaloneAnalyticsStartup.h"
#include "online/VTLFireBaseManager.h"

namespace {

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
// sign-in (facebookService), the rewarded-video requests ("TapdaqVideoRequestService",
// tapdaqVideoRequestService), the advert mediator ("TapdaqAdapterService", made a child before it
// gets its VTLTapdaqAdapter, _tapdaqMediatorService) and the interstitial adverts
// (interstitialSystem); after them the help mail (_helpService, initialised once it is kept).
void AssembleGameServices(VTLGameSystem& system) {
    AddFireBaseManager(system);
    AddFlurryHelper(system);
}
