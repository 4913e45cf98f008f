#include "online/VTLDataServerService.h"

#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "core/VTLGameData.h"
#include "engine/io/Json.h"
#include "engine/io/WholeFile.h"
#include "online/VTLFacebookService.h"
#include "tests/online/support/ClientBed.h"

namespace onlinetest {
namespace {

using engine::Log;

// The server copy of `levels` won records with play counter `counter`, as JSON.
std::string ServerCopy(int counter, int wonLevels) {
    return engine::Json::Serialize(*ProgressWithCounter(counter, wonLevels));
}

int Count(const std::string& text) {
    int count = 0;
    for (const engine::LogLine& line : Log::Captured()) count += line.text == text;
    return count;
}

TEST(VTLDataServerServiceTest, OnlyAHigherServerCounterReplacesTheLocalSave) {
    struct Case {
        int local;
        int server;
        int serverWon;
        bool takesServer;
    };
    for (const Case& c : {Case{7, 7, 3, false}, Case{7, 8, 3, true}, Case{9, 8, 6, false}}) {
        ClientBed bed;
        SeedProgress(bed.host, "10001", "Ada Tester", "ada@players.test", ServerCopy(c.server, c.serverWon));
        bed.world.data().SetGamePlayCounter(c.local);

        ASSERT_EQ(bed.world.SignInAndPull("ada"), "completed") << c.local << "/" << c.server;

        const std::string verdict = c.takesServer ? "Result : Take server data" : "Result : Take local data";
        EXPECT_EQ(Count(verdict), 1) << c.local << "/" << c.server;
        EXPECT_TRUE(Log::Contains("localData.gamePlayCounter : " + std::to_string(c.local)));
        EXPECT_TRUE(Log::Contains("gameServerData.gamePlayCounter : " + std::to_string(c.server)));
        if (c.takesServer) {
            EXPECT_EQ(bed.world.data().GamePlayCounter(), c.server);
            EXPECT_EQ(bed.world.data().levelModelsFinished->size(), static_cast<size_t>(c.serverWon));
        } else {
            // The local records go to the server, which then holds the local counter.
            bed.world.StepUntil(
                [] { return Log::Contains("Push data to server with Status success : True"); });
            EXPECT_NE(StoredProgressReply(bed.host, "10001", "Ada Tester", "ada@players.test")
                          .find("\"gamePlayCounter\":" + std::to_string(c.local)),
                      std::string::npos);
            EXPECT_TRUE(bed.world.data().levelModelsFinished->empty());
        }
    }
}

TEST(VTLDataServerServiceTest, OfflineOrSignedOutThePullFailsAtOnceAndKeepsTheSignIn) {
    ClientBed bed;
    int failed = 0;
    auto handler = VTLDataServerService::onFialed.Add([&failed] { ++failed; });
    bed.world.system().dataServerService->PullDataFromServer();
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Log::Contains("Pulling data failed because user not yet login"));

    ASSERT_EQ(bed.world.SignInAndPull("ada"), "completed");
    failed = 0;
    bed.world.SetOnline(false);
    bed.world.system().dataServerService->PullDataFromServer();
    bed.world.runner->Step(5);
    VTLDataServerService::onFialed.Remove(handler);

    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Count("Pulling data failed there is no internet connection"), 1);
    EXPECT_TRUE(bed.world.system().facebookService->IsUserLogin());
}

TEST(VTLDataServerServiceTest, AFailedServerLoginSignsThePlayerOutAndFailsOnce) {
    ClientBed bed({"--refuse-login"});
    int failed = 0;
    auto handler = VTLDataServerService::onFialed.Add([&failed] { ++failed; });

    EXPECT_EQ(bed.world.SignInAndPull("ada"), "failed");
    bed.world.runner->Step(5);
    VTLDataServerService::onFialed.Remove(handler);

    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(bed.world.system().facebookService->IsUserLogin());
    EXPECT_TRUE(Log::Contains("Pulling data failed because there is no data return!"));
}

TEST(VTLDataServerServiceTest, AWinningServerCopyWithoutALevelListFailsAndLeavesTheSaveUntouched) {
    ClientBed bed;
    bed.world.data().SaveData();
    const std::filesystem::path save = bed.world.dataFolder / VTLGameData::PLAYER_DATA_FILE_NAME;
    const std::optional<std::string> before = engine::WholeFile::Read(save).bytes;
    ASSERT_TRUE(before);
    SeedProgress(bed.host, "10001", "Ada Tester", "ada@players.test", R"({"gamePlayCounter":50})");

    EXPECT_EQ(bed.world.SignInAndPull("ada"), "failed");

    EXPECT_EQ(engine::WholeFile::Read(save).bytes, before);
    EXPECT_EQ(bed.world.data().GamePlayCounter(), 0);
    EXPECT_FALSE(Log::Contains("Result : Take server data"));
}

}  // namespace
}  // namespace onlinetest
