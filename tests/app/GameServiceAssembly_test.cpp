#include "app/GameServiceAssembly.h"

#include <gtest/gtest.h>

#include "core/VTLGameSystem.h"
#include "engine/core/GameObject.h"
#include "online/StandaloneAnalyticsStartup.h"
#include "online/VTLFireBaseManager.h"
#include "tests/core/CoreTestBed.h"

namespace {

TEST(GameServiceAssemblyTest, BuildsTheAnalyticsSenderAndTheSecondServicesStartUpComponent) {
    coretest::CoreTestBed bed;
    VTLGameSystem::SetServiceAssembly(bed.engine, AssembleGameServices);
    VTLGameSystem& system = VTLGameSystem::Instance();
    engine::GameObject* sender = system.gameObject().FindChild("FirebaseManager");
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(system.fireBaseManager.get(), sender->GetComponent<VTLFireBaseManager>());
    engine::GameObject* helper = system.gameObject().FindChild("FlurryHelper");
    ASSERT_NE(helper, nullptr);
    EXPECT_NE(helper->GetComponent<StandaloneAnalyticsStartup>(), nullptr);
}

}  // namespace
