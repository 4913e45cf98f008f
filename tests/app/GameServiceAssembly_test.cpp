/*
 * Checks that AssembleGameServices, handed to VTLGameSystem as its service assembly, places the
 * online services on named child objects of the game system and puts the same components into the
 * system's fields. Each test makes its own bed, registers the assembly and then asks for the
 * VTLGameSystem instance, in that order. It then finds a child by name and compares its component
 * with the pointer the system holds, so a second copy of a service would fail as surely as a
 * missing one.
 */
#include "app/GameServiceAssembly.h"

#include <gtest/gtest.h>

#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/GameObject.h"
#include "online/StandaloneAnalyticsStartup.h"
#include "online/VTLDataServerService.h"
#include "online/VTLFacebookService.h"
#include "online/VTLFireBaseManager.h"
#include "online/VTLInterstialSystem.h"
#include "online/VTLServerParsingService.h"
#include "online/VTLTapdaqAdapter.h"
#include "online/VTLTapdaqVideoRequestService.h"
#include "tests/core/CoreTestBed.h"

namespace {

TEST(GameServiceAssemblyTest, BuildsTheAnalyticsSenderAndTheSecondServicesStartUpComponent) {
    coretest::CoreTestBed bed;
    // Registered before Instance() is called; the children are looked up straight after it, with
    // no frame stepped between.
    VTLGameSystem::SetServiceAssembly(bed.engine, AssembleGameServices);
    VTLGameSystem& system = VTLGameSystem::Instance();
    engine::GameObject* sender = system.gameObject().FindChild("FirebaseManager");
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(system.fireBaseManager.get(), sender->GetComponent<VTLFireBaseManager>());
    engine::GameObject* helper = system.gameObject().FindChild("FlurryHelper");
    ASSERT_NE(helper, nullptr);
    EXPECT_NE(helper->GetComponent<StandaloneAnalyticsStartup>(), nullptr);
}

TEST(GameServiceAssemblyTest, BuildsTheAdvertServicesOnChildrenOfTheContainer) {
    coretest::CoreTestBed bed;
    VTLGameSystem::SetServiceAssembly(bed.engine, AssembleGameServices);
    VTLGameSystem& system = VTLGameSystem::Instance();
    engine::GameObject* videos = system.gameObject().FindChild("TapdaqVideoRequestService");
    ASSERT_NE(videos, nullptr);
    EXPECT_EQ(system.tapdaqVideoRequestService.get(), videos->GetComponent<VTLTapdaqVideoRequestService>());
    engine::GameObject* adapter = system.gameObject().FindChild("TapdaqAdapterService");
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(system._tapdaqMediatorService.get(), adapter->GetComponent<VTLTapdaqAdapter>());
    EXPECT_NE(system.interstitialSystem, nullptr);
    // The request service finds the adapter when it starts.
    bed.runner.Step(1);
    EXPECT_EQ(system.tapdaqVideoRequestService->admobMediatorVideo.get(),
              system._tapdaqMediatorService.get());
}

TEST(GameServiceAssemblyTest, BuildsTheGameServerClientTheProgressPullAndTheSignInAndConnectsTheSave) {
    coretest::CoreTestBed bed;
    // GameData exists before the system is asked for, because the last part of the test expects
    // its pushToServer to be connected already when Instance() returns.
    VTLGameData& data = bed.engine.CreateObject("GameData").AddComponent<VTLGameData>();
    VTLGameSystem::SetServiceAssembly(bed.engine, AssembleGameServices);
    VTLGameSystem& system = VTLGameSystem::Instance();

    engine::GameObject* client = system.gameObject().FindChild("ServerParsingService");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(system.serverParsingService.get(), client->GetComponent<VTLServerParsingService>());
    EXPECT_NE(system.dataServerService, nullptr);
    ASSERT_NE(system.facebookService, nullptr);
    EXPECT_TRUE(data.pushToServer);
    // Signed out, a save pushes nothing.
    data.pushToServer({});
    // The push is recognised by its log text, so the wording here has to follow the service's.
    EXPECT_FALSE(engine::Log::Contains("Push data to server"));
}

}  // namespace
