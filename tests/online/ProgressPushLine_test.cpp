// Saves while signed in reach the game server one push at a time: with the first push's answer held
// back by the server, later saves wait as one pending copy, and the newest copy is the last to land.
#include "online/ProgressPushLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/VTLGameData.h"
#include "engine/core/Log.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/online/support/OnlineWorld.h"
#include "tests/online/support/ScriptedGameApi.h"

namespace onlinetest {
namespace {

int CounterOf(const std::string& pushBody) {
    return nlohmann::json::parse(pushBody)["data"]["gamePlayCounter"].get<int>();
}

TEST(ProgressPushLineTest, ASaveDuringAPushWaitsAndTheNewestCopyLandsLast) {
    engine::testing::TempFolder folder;
    engine::Log::SetEcho(false);
    GameHost host(folder.Path() / "state");
    ScriptedGameApi api(host);
    OnlineWorld world(host, folder.Path() / "device");
    PointGameApiAt(world, api.Origin());
    // The server has no copy yet, so the sign-in's pull ends with the local records pushed.
    ASSERT_EQ(world.SignInAndPull("ada"), "completed");
    ASSERT_TRUE(world.StepUntil([&] { return api.Answered().size() == 1; }));

    api.HoldNextPush();
    for (const int counter : {11, 12, 13}) {
        world.data().SetGamePlayCounter(counter);
        world.data().SaveData();
        if (counter == 11) {
            ASSERT_TRUE(world.StepUntil([&] { return api.PushesArrived() == 2; }));
        }
    }
    // While the server holds its answer, nothing else is sent.
    world.StepUntil([] { return false; }, 0.3);
    EXPECT_EQ(api.PushesArrived(), 2);

    api.ReleaseHeldPush();
    ASSERT_TRUE(world.StepUntil([&] { return api.Answered().size() == 3; }));
    world.StepUntil([] { return false; }, 0.2);

    const std::vector<std::string> answered = api.Answered();
    ASSERT_EQ(answered.size(), 3u);
    EXPECT_EQ(CounterOf(answered[1]), 11);
    EXPECT_EQ(CounterOf(answered[2]), 13) << "the copy of the second save was replaced by the third";
    EXPECT_EQ(api.MostPushesInFlight(), 1);
}

}  // namespace
}  // namespace onlinetest
