// The whole road with the real host: sign in through the authorization page, play and save (each
// save pushed), restart the game and the host, and bring the progress to a second device.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/CoreServices.h"
#include "core/VTLGameData.h"
#include "engine/io/WholeFile.h"
#include "engine/social/SocialSdk.h"
#include "online/VTLFacebookService.h"
#include "online/VTLServerParsingService.h"
#include "tests/online/support/ClientBed.h"

namespace onlinetest {
namespace {

using engine::Log;

int PushesReported() {
    int count = 0;
    for (const engine::LogLine& line : Log::Captured())
        count += line.text == "Push data to server with Status success : True";
    return count;
}

// Wins level `level` and saves, as the results panel does.
void WinAndSave(VTLGameData& data, int level) {
    data.selectedModel = (*data.levelModels)[0];
    EXPECT_EQ(data.selectedModel->level, level);
    data.selectedModel->unlocked = 1;
    data.SetProgressToSelectedModel(2);
    data.SetGamePlayCounter(data.GamePlayCounter() + 1);
    data.SaveData();
}

std::vector<std::string> Secrets(const std::filesystem::path& dataFolder) {
    const nlohmann::json store =
        nlohmann::json::parse(*engine::WholeFile::Read(dataFolder / "credentials.json").bytes);
    const nlohmann::json social =
        nlohmann::json::parse(store[engine::SocialSdk::ACCESS_TOKEN_KEY].get<std::string>());
    return {store[VTLServerParsingService::SERVER_TOKEN_KEY].get<std::string>(),
            social["token"].get<std::string>()};
}

// Every log line and every file the game wrote except the credential store itself.
void ExpectNoSecretAnywhere(const std::vector<std::string>& secrets,
                            const std::filesystem::path& dataFolder) {
    for (const std::string& secret : secrets) {
        ASSERT_GT(secret.size(), 20u);
        for (const engine::LogLine& line : Log::Captured())
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
            if (!entry.is_regular_file() || entry.path().filename() == "credentials.json") continue;
            EXPECT_EQ(engine::WholeFile::Read(entry.path()).bytes->find(secret), std::string::npos)
                << entry.path();
        }
    }
    for (const engine::LogLine& line : Log::Captured())
        EXPECT_EQ(line.text.find("code_verifier"), std::string::npos);
}

TEST(SignInAndSyncTest, ProgressFollowsThePlayerAcrossRestartsAndToASecondDevice) {
    engine::testing::TempFolder folder;
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
    GameHost host(folder.Path() / "state");
    const std::filesystem::path deviceA = folder.Path() / "device-a";
    {
        OnlineWorld world(host, deviceA);
        ASSERT_EQ(world.SignInAndPull("ada"), "completed");
        world.StepUntil([] { return PushesReported() == 1; });
        // Three saves in one frame: the first goes out, the third replaces the second while it waits.
        for (int level = 1; level <= 3; ++level) WinAndSave(world.data(), level);
        EXPECT_TRUE(world.StepUntil([] { return PushesReported() == 3; }));
        ExpectNoSecretAnywhere(Secrets(deviceA), deviceA);
    }

    host.Restart();
    {
        // The game starts again on the same device: still signed in, and its saves still reach the server.
        OnlineWorld world(host, deviceA);
        // The SDK starts in the frame after the container made the sign-in service.
        world.runner->Step();
        EXPECT_TRUE(world.system().facebookService->IsUserLogin());
        EXPECT_EQ(world.data().levelModelsFinished->size(), 3u);
        WinAndSave(world.data(), 4);
        EXPECT_TRUE(world.StepUntil([] { return PushesReported() == 4; }));
    }

    host.Restart();
    const std::filesystem::path deviceB = folder.Path() / "device-b";
    OnlineWorld world(host, deviceB);
    EXPECT_EQ(world.data().levelModelsFinished->size(), 0u);
    ASSERT_EQ(world.SignInAndPull("ada"), "completed");

    EXPECT_TRUE(Log::Contains("Result : Take server data"));
    EXPECT_EQ(world.data().GamePlayCounter(), 4);
    ASSERT_EQ(world.data().levelModelsFinished->size(), 4u);
    EXPECT_EQ(world.data().levelModelsFinished->front()->level, 1);
    const std::optional<std::string> save =
        engine::WholeFile::Read(deviceB / VTLGameData::PLAYER_DATA_FILE_NAME).bytes;
    ASSERT_TRUE(save);
    EXPECT_NE(save->find("\"progressStatus\":2"), std::string::npos);
    ExpectNoSecretAnywhere(Secrets(deviceB), deviceB);
}

}  // namespace
}  // namespace onlinetest
