/*
 * Runs the data service's pull against a real local host or a scripted game API and checks which
 * copy of the progress survives. Most tests set a local play counter, seed or script the server's
 * copy, sign in as "ada" and then compare the outcome, the log, the records in memory and the save
 * file. The higher counter decides, but only for a copy that passes the checks, and the winning
 * records are pushed back to the server. Handlers on the service's static events are removed by
 * hand, since those events outlive a single test.
 */
#include "online/VTLDataServerService.h"

#include <functional>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/VTLDataLoader.h"
#include "core/CoreServices.h"
#include "core/CounterLimit.h"
#include "core/VTLGameData.h"
#include "engine/io/Json.h"
#include "engine/io/WholeFile.h"
#include "online/VTLFacebookService.h"
#include "tests/online/support/ClientBed.h"
#include "tests/online/support/ScriptedGameApi.h"

namespace onlinetest {
namespace {

using engine::Log;

// The server copy of `levels` won records with play counter `counter`, as JSON.
std::string ServerCopy(int counter, int wonLevels) {
    return engine::Json::Serialize(*ProgressWithCounter(counter, wonLevels));
}

// Compares whole lines and counts them, so a message logged twice is noticed.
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
    // The counter alone decides: at 7 against 7 the local save stays, at 7 against 8 the server
    // wins, and at 9 against 8 the local save stays although the server holds six won levels and
    // the device none.
    for (const Case& c : {Case{7, 7, 3, false}, Case{7, 8, 3, true}, Case{9, 8, 6, false}}) {
        ClientBed bed;
        // The id, name and email are those the sign-in as "ada" yields; under another identity the
        // pull would not meet this copy.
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
            // Asks the host itself, not the client's log. The third case tells the most: the
            // server held 8 before the push and must hold 9 after it.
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
    // The event is static and the handler writes to a local variable by reference, so it has to be
    // removed before the test returns.
    auto handler = VTLDataServerService::onFialed.Add([&failed] { ++failed; });
    bed.world.system().dataServerService->PullDataFromServer();
    // Checked without stepping a frame: the failure is raised inside the call.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Log::Contains("Pulling data failed because user not yet login"));

    ASSERT_EQ(bed.world.SignInAndPull("ada"), "completed");
    // Starts the count afresh, so the offline pull is judged alone.
    failed = 0;
    bed.world.SetOnline(false);
    bed.world.system().dataServerService->PullDataFromServer();
    // Five more frames give a late second failure the chance to show; the count must still be 1
    // after them.
    bed.world.runner->Step(5);
    VTLDataServerService::onFialed.Remove(handler);

    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Count("Pulling data failed there is no internet connection"), 1);
    EXPECT_TRUE(bed.world.system().facebookService->IsUserLogin());
}

TEST(VTLDataServerServiceTest, AFailedServerLoginSignsThePlayerOutAndFailsOnce) {
    // The host refuses the game server's own login, while the sign-in page still works. The player
    // therefore gets as far as being signed in and must be signed out again when the pull fails.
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
    // Saves first, so that there is a file whose bytes can be compared after the failed pull.
    bed.world.data().SaveData();
    const std::filesystem::path save = bed.world.dataFolder / VTLGameData::PLAYER_DATA_FILE_NAME;
    const std::optional<std::string> before = engine::WholeFile::Read(save).bytes;
    ASSERT_TRUE(before);
    // Counter 50 beats the local 0, so this copy would win the comparison; it is the absent level
    // list that makes the pull fail.
    SeedProgress(bed.host, "10001", "Ada Tester", "ada@players.test", R"({"gamePlayCounter":50})");

    EXPECT_EQ(bed.world.SignInAndPull("ada"), "failed");

    EXPECT_EQ(engine::WholeFile::Read(save).bytes, before);
    EXPECT_EQ(bed.world.data().GamePlayCounter(), 0);
    EXPECT_FALSE(Log::Contains("Result : Take server data"));
}

// Ten records, levels 1 to 10 of the test catalogue, the first `won` of them won, then changed by
// `change`; wrapped as the server's pull reply.
std::string PullReplyWith(int counter, int won, const std::function<void(nlohmann::json&)>& change = {}) {
    // With won at 4, levels 1 to 4 get status 2 and five differences, level 5 is unlocked but not
    // won, and levels 6 to 10 stay locked.
    nlohmann::json models = nlohmann::json::array();
    for (int level = 1; level <= 10; ++level)
        models.push_back({{"level", level},
                          {"imgName", "pic" + std::to_string(level)},
                          {"imgSource", "test"},
                          {"progressStatus", level <= won ? 2 : 0},
                          {"unlocked", level <= won + 1 ? 1 : 0},
                          {"hintUsed", 0},
                          {"hintRemaining", 2},
                          {"lifeTaken", 0},
                          {"timeSpent", 12.5},
                          {"differencesFound", level <= won ? 5 : 0},
                          {"posFound", nullptr}});
    nlohmann::json copy = {{"models", models}, {"gamePlayCounter", counter}};
    // Runs on the finished copy, so a change can overwrite one member or replace a whole record,
    // and whatever it leaves is what gets wrapped.
    if (change) change(copy);
    return nlohmann::json{{"code", 200}, {"data", {{"social_id", "10001"}, {"data", copy}}}}.dump();
}

// Reads the file and not the memory, so a test can tell that the outcome was also saved. A save
// that does not parse counts as 0 won levels, and null records are skipped.
size_t WonInSave(const std::filesystem::path& dataFolder) {
    const auto saved = engine::Json::Deserialize<VTLLevelModelList>(
        engine::WholeFile::Read(dataFolder / VTLGameData::PLAYER_DATA_FILE_NAME).bytes.value_or(""));
    if (!saved) return 0;
    return static_cast<size_t>(std::ranges::count_if(
        *saved, [](const auto& record) { return record && record->progressStatus == 2; }));
}

// A local save of ten won levels, play counter 5, meets the server's copy. A copy that could not be
// the game's own save is refused as an unreadable reply (the player is signed out, nothing is pushed);
// an empty one never wipes the records; a sound one with a higher counter still wins.
TEST(VTLDataServerServiceTest, TheServersCopyIsCheckedBeforeItCanReplaceTheLocalSave) {
    using Change = std::function<void(nlohmann::json&)>;
    // Builds a change that overwrites one member of one record. The index starts at 0, so
    // record(3, "level", 2) turns level 4 into a second level 2. The lambda copies its arguments
    // because it runs long after this call has returned.
    auto record = [](int index, const char* member, nlohmann::json value) -> Change {
        return [=](nlohmann::json& copy) { copy["models"][index][member] = value; };
    };
    // wonAfter is checked both in memory and in the save file; 10 won levels and counter 5 mean
    // that the local progress was kept.
    struct Case {
        const char* name;
        std::string reply;
        const char* outcome;
        size_t wonAfter;
        int counterAfter;
    };
    // Each refused copy has one defect and counter 26, well above the local 5, so only the check
    // on its content can keep it out. The empty list differs: the pull completes, yet the local
    // records and their counter stay. The last copy arrives with the counter at the int limit and
    // ends at MAX_COUNTER.
    const std::vector<Case> cases{
        {"empty list", R"({"code":200,"data":{"data":{"gamePlayCounter":26,"models":[]}}})", "completed", 10,
         5},
        {"level not in the catalogue", PullReplyWith(26, 4, record(3, "level", 99)), "failed", 10, 5},
        {"level twice", PullReplyWith(26, 4, record(3, "level", 2)), "failed", 10, 5},
        {"level zero", PullReplyWith(26, 4, record(0, "level", 0)), "failed", 10, 5},
        {"null record", PullReplyWith(26, 4, [](nlohmann::json& copy) { copy["models"][5] = nullptr; }),
         "failed", 10, 5},
        {"status 7", PullReplyWith(26, 4, record(1, "progressStatus", 7)), "failed", 10, 5},
        {"unlocked 2", PullReplyWith(26, 4, record(1, "unlocked", 2)), "failed", 10, 5},
        {"negative lives", PullReplyWith(26, 4, record(2, "lifeTaken", -1)), "failed", 10, 5},
        {"hints at the int limit", PullReplyWith(26, 4, record(2, "hintUsed", 2147483647)), "failed", 10, 5},
        {"endless time", PullReplyWith(26, 4, record(2, "timeSpent", 1e30)), "failed", 10, 5},
        {"sound, higher counter", PullReplyWith(26, 4), "completed", 4, 26},
        {"sound, counter at the int limit", PullReplyWith(std::numeric_limits<int>::max(), 4), "completed", 4,
         MAX_COUNTER},
    };
    engine::testing::TempFolder folder;
    Log::SetEcho(false);
    GameHost host(folder.Path() / "state");
    ScriptedGameApi api(host);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Log::ClearCapture();
        // Every case gets its own device folder, so no sign-in or save carries over. The host and
        // the scripted API are shared by all cases.
        OnlineWorld world(host, folder.Path() / ("device-" + std::to_string(i)));
        for (const auto& level : *world.data().levelModels) {
            level->progressStatus = 2;
            level->unlocked = 1;
        }
        // The argument is a fresh list built from levelModels, so the call is not handed the data
        // object's own list.
        world.data().MapDataFromModel(VTLLevelModelList(*world.data().levelModels));
        world.data().SaveData();
        world.data().SetGamePlayCounter(5);
        // The world must point at the scripted API before the sign-in, because the pull that
        // follows it has to get the scripted reply.
        PointGameApiAt(world, api.Origin());
        api.SetPullReply(c.reply);
        // The API keeps counting across the cases, so pushes are judged against the number from
        // before this one.
        const int pushesBefore = api.PushesArrived();

        EXPECT_EQ(world.SignInAndPull("ada"), c.outcome) << c.name;
        // Ten frames leave room for a push that should not come; the refused cases then check that
        // none arrived.
        world.runner->Step(10);

        EXPECT_EQ(world.data().levelModelsFinished->size(), c.wonAfter) << c.name;
        EXPECT_EQ(WonInSave(world.dataFolder), c.wonAfter) << c.name;
        EXPECT_EQ(world.data().GamePlayCounter(), c.counterAfter) << c.name;
        if (std::string(c.outcome) == "failed") {
            EXPECT_TRUE(Log::Contains("Pulling data failed because there is no data return!")) << c.name;
            EXPECT_FALSE(world.system().facebookService->IsUserLogin()) << c.name;
            EXPECT_EQ(api.PushesArrived(), pushesBefore) << c.name;
        } else {
            // The winner goes (back) to the server: the local records after an empty copy.
            EXPECT_TRUE(world.StepUntil([&] {
                return api.Answered().size() > static_cast<size_t>(pushesBefore);
            })) << c.name;
            // The newest push is this case's own, as the wait above ended only when the answered
            // pushes had outgrown the earlier number.
            const std::string pushed = api.Answered().back();
            size_t won = 0;
            // Counts the won records in the pushed text; each search starts one character past the
            // last hit, so it moves on. The empty copy must give 10, the sound ones 4.
            for (size_t at = pushed.find("\"progressStatus\":2"); at != std::string::npos;
                 at = pushed.find("\"progressStatus\":2", at + 1))
                ++won;
            EXPECT_EQ(won, c.wonAfter) << c.name;
        }
    }
}

// The save file cut short on a device still signed in from its last run: the fresh records wait
// unpushed, and the next pull takes the server's copy although the local counter is higher.
TEST(VTLDataServerServiceTest, AfterADamagedSaveTheServersCopyWinsTheNextPullAndNothingIsPushedBefore) {
    engine::testing::TempFolder folder;
    Log::SetEcho(false);
    GameHost host(folder.Path() / "state");
    const std::filesystem::path device = folder.Path() / "device";
    const auto serverHolds = [&host](const std::string& text) {
        return StoredProgressReply(host, "10001", "Ada Tester", "ada@players.test").find(text) !=
               std::string::npos;
    };
    {
        OnlineWorld world(host, device);
        ASSERT_EQ(world.SignInAndPull("ada"), "completed");
        // Winning a level takes it out of levelModels, so front() is the next level on each pass
        // and three different levels end up won.
        for (int level = 0; level < 3; ++level) {
            world.data().selectedModel = world.data().levelModels->front();
            world.data().SetProgressToSelectedModel(2);
        }
        world.data().SetGamePlayCounter(3);
        world.data().SaveData();
        ASSERT_TRUE(world.StepUntil([&] { return serverHolds("\"gamePlayCounter\":3"); }));
    }
    const std::filesystem::path save = device / VTLGameData::PLAYER_DATA_FILE_NAME;
    const std::string text = *engine::WholeFile::Read(save).bytes;
    // Half of a JSON text has no closing brackets and cannot be parsed. The first world is already
    // gone here, so nothing writes the file again before the next one reads it.
    engine::testing::WriteText(save, text.substr(0, text.size() / 2));
    Log::ClearCapture();

    OnlineWorld world(host, device);
    // Loads the catalogue's levels as fresh records, as the damaged save has none to offer.
    world.data().MapDataFromModel(VTLDataLoader().LoadLevelModels());
    world.runner->Step();
    ASSERT_TRUE(world.system().facebookService->IsUserLogin());
    // The damaged file is set aside under a new name and not simply overwritten.
    EXPECT_TRUE(std::filesystem::exists(device / "data.json.corrupt"));
    // A level start: the counter passes the server's, and the fresh records are saved.
    world.data().SetGamePlayCounter(world.data().GamePlayCounter() + 1);
    world.data().SaveData();
    // The condition is never true, so this steps until the time limit and gives an unwanted push
    // time to show itself.
    world.StepUntil([] { return false; }, 0.3);
    EXPECT_TRUE(serverHolds("\"gamePlayCounter\":3"));
    EXPECT_FALSE(Log::Contains("Push data to server"));

    std::string outcome;
    auto completed = VTLDataServerService::onCompleted.Add([&outcome] { outcome = "completed"; });
    // The device is still signed in, so the pull is called directly. Only completion is listened
    // for: after a failure the outcome stays empty and the check below fails.
    world.system().dataServerService->PullDataFromServer();
    world.StepUntil([&] { return !outcome.empty(); });
    VTLDataServerService::onCompleted.Remove(completed);

    EXPECT_EQ(outcome, "completed");
    EXPECT_TRUE(Log::Contains("Result : Take server data"));
    EXPECT_EQ(world.data().levelModelsFinished->size(), 3u);
    EXPECT_EQ(WonInSave(device), 3u);
    // Taking the server's copy ends the waiting state that held the pushes back.
    EXPECT_FALSE(world.data().AwaitsServerCopy());
    // From here on saves are pushed again.
    EXPECT_TRUE(
        world.StepUntil([] { return Log::Contains("Push data to server with Status success : True"); }));
}

}  // namespace
}  // namespace onlinetest
