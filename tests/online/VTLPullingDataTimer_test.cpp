/*
 * Runs the VTLPullingDataTimer component against a test host, once with a login that works and
 * once with one that is refused, and checks its completion flag, its log line and the token it
 * leaves behind.
 */
#include "online/VTLPullingDataTimer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/online/support/ClientBed.h"

namespace onlinetest {
namespace {

TEST(VTLPullingDataTimerTest, PullsOnceForTheTestAccountAndLeavesItsTokenStored) {
    ClientBed bed;
    bed.SignIn("ben");
    auto& timer = bed.world.engine->CreateObject("Debug").AddComponent<VTLPullingDataTimer>();

    bed.world.StepUntil([&timer] { return timer.pullingCompleted; });

    EXPECT_TRUE(timer.pullingCompleted);
    EXPECT_TRUE(engine::Log::Contains("Pulling done !"));
    // "invalid" is what the client holds while it has no token.
    EXPECT_NE(bed.client().ServerToken(), "invalid");
    // A later pull of another signed-in player replaces the test account's token through one fresh login.
    bed.SignIn("ada");
    EXPECT_TRUE(bed.Pull().data);
}

TEST(VTLPullingDataTimerTest, LogsAFailedPull) {
    ClientBed bed({"--refuse-login"});
    auto& timer = bed.world.engine->CreateObject("Debug").AddComponent<VTLPullingDataTimer>();

    // Failure does not set the flag, so the wait has to watch the log.
    bed.world.StepUntil([] { return engine::Log::Contains("Pulling failed !"); });

    EXPECT_FALSE(timer.pullingCompleted);
}

}  // namespace
}  // namespace onlinetest
