/*
 * Adds the start-up component to an offline world and checks that it starts the SDK all the same,
 * then that a second component only signals one more activation.
 */
#include "online/VTLFacebookInit.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/social/SocialSdk.h"
#include "online/OnlinePlatform.h"
#include "tests/online/support/ClientBed.h"

namespace onlinetest {
namespace {

TEST(VTLFacebookInitTest, StartsTheSdkEvenOfflineAndOnlySignalsActivationOnceItRuns) {
    engine::testing::TempFolder folder;
    GameHost host(folder.Path() / "state");
    // The last argument starts the world offline.
    OnlineWorld world(host, folder.Path() / "device", 10, 20, false);
    engine::Log::ClearCapture();
    engine::SocialSdk& sdk = OnlinePlatform::Social(*world.engine);
    ASSERT_FALSE(sdk.IsInitialized());

    world.engine->CreateObject("Init").AddComponent<VTLFacebookInit>();
    world.runner->Step();

    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(engine::Log::Contains("Initialize the Facebook SDK"));
    EXPECT_TRUE(engine::Log::Contains("Signal an app activation App Event"));
    const int activations = sdk.Activations();
    // No frame is stepped after this: with the SDK already running, the activation is signalled
    // while the component is being added.
    world.engine->CreateObject("Again").AddComponent<VTLFacebookInit>();
    EXPECT_EQ(sdk.Activations(), activations + 1);
}

}  // namespace
}  // namespace onlinetest
