/*
 * Exercises the store of level records from the first run to saving. MapDataFromModel joins the
 * image catalogue with saved records and splits the result into levelModels, the levels not won,
 * and levelModelsFinished, those with progressStatus 2. SetProgressToSelectedModel moves a record
 * between the two lists, and SaveData writes both as one JSON array. The order of calls matters:
 * imageRefs has to be filled before the mapping, and selectedModel set before anything that works
 * on the selection. The bundle query is static, so the fixture clears it around each test.
 */
#include "core/VTLGameData.h"

#include <algorithm>
#include <future>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CounterLimit.h"
#include "core/SaveLoadControl.h"
#include "core/VTLBundleAvailability.h"
#include "engine/core/GameObject.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Json.h"
#include "tests/core/CoreTestBed.h"

namespace {

using coretest::CoreTestBed;

// The source "savedsource" differs from the catalogue's "source", which is how tests tell a saved
// record from one made for a catalogue row. Its single remaining hint also differs from the 2 of a
// new record.
std::shared_ptr<VTLLevelModel> Record(int level, int progressStatus = 0, int unlocked = 1) {
    auto record = std::make_shared<VTLLevelModel>();
    record->level = level;
    record->imgName = "saved" + std::to_string(level);
    record->imgSource = "savedsource";
    record->progressStatus = progressStatus;
    record->unlocked = unlocked;
    record->hintRemaining = 1;
    return record;
}

// Levels run from 1 without gaps, so the row at index i holds level i + 1.
std::vector<VTLImageRef> Catalogue(int rows) {
    std::vector<VTLImageRef> refs;
    for (int level = 1; level <= rows; ++level)
        refs.push_back({level, "spot" + std::to_string(level), "source"});
    return refs;
}

std::vector<int> Levels(const VTLLevelModelList& list) {
    std::vector<int> levels;
    for (const auto& record : list) levels.push_back(record->level);
    return levels;
}

class VTLGameDataTest : public ::testing::Test {
  protected:
    // With no query set, the second bundle counts as absent, which is the state the tests start
    // from.
    void SetUp() override { VTLBundleAvailability::SetSecondBundleQuery(nullptr); }
    // Some tests install a query that captures a loop variable by reference; clearing it here
    // keeps it from being called after that variable is gone.
    void TearDown() override { VTLBundleAvailability::SetSecondBundleQuery(nullptr); }

    VTLGameData& MakeData(int catalogueRows, const VTLLevelModelList& saved = {}) {
        VTLGameData& data = bed.engine.CreateObject("GameData").AddComponent<VTLGameData>();
        // The mapping makes its records from these rows, so they have to be in place before the
        // call.
        data.imageRefs = Catalogue(catalogueRows);
        data.MapDataFromModel(saved);
        return data;
    }

    CoreTestBed bed;
};

TEST_F(VTLGameDataTest, FirstInstanceRegistersAndALaterOneIsIgnored) {
    VTLGameData& first = bed.engine.CreateObject("A").AddComponent<VTLGameData>();
    VTLGameData& second = bed.engine.CreateObject("B").AddComponent<VTLGameData>();
    // The first object stays the instance. The later one is neither destroyed nor given a session.
    EXPECT_EQ(VTLGameData::instance, &first);
    EXPECT_TRUE(
        engine::Log::Contains("VTLGameData already instanciated, and cannot instanciate another one."));
    EXPECT_FALSE(second.destroyed());
    EXPECT_EQ(second.gameplaySession, nullptr);
    EXPECT_NE(first.appConfigurationData, nullptr);
    EXPECT_TRUE(first.appConfigurationData->isBannerEnabled);
    EXPECT_EQ(first.gameObject().scene(), second.engine().LoadedScenes()[1]);
}

TEST_F(VTLGameDataTest, FirstRunMakesOneLockedRecordPerCatalogueRow) {
    VTLGameData& data = MakeData(3);
    ASSERT_EQ(data.levelModels->size(), 3u);
    EXPECT_TRUE(data.levelModelsFinished->empty());
    for (const auto& record : *data.levelModels) {
        // Level 1 is locked as well: the mapping by itself unlocks nothing.
        EXPECT_EQ(record->unlocked, 0);
        EXPECT_EQ(record->progressStatus, 0);
        EXPECT_EQ(record->hintRemaining, 2);
        EXPECT_FALSE(record->posFound.has_value());
    }
    EXPECT_EQ(*data.levelModels->at(1)->imgName, "spot2");
    EXPECT_EQ(*data.levelModels->at(1)->imgSource, "source");
}

TEST_F(VTLGameDataTest, SavedRecordsPairWithCatalogueRowsByPosition) {
    struct Case {
        const char* name;
        std::vector<int> savedLevels;
        std::vector<int> savedStatus;
        int catalogueRows;
        std::vector<int> notWon;
        std::vector<int> won;
        std::vector<bool> fromSave;  // per record of levelModels, in order
    };
    // Saved records are sorted by level and then matched with rows by index. Levels 1 and 3
    // against rows 1, 2 and 3: level 1 takes row 1, level 3 takes row 2, and row 3 is left over
    // and yields a new level 3, hence {1, 3, 3}. With more saved records than rows, the surplus at
    // the end is lost.
    const std::vector<Case> cases = {
        {"n saved and k new", {1, 2}, {2, 1}, 4, {2, 3, 4}, {1}, {true, false, false}},
        {"saved out of order", {3, 1, 2}, {0, 2, 0}, 3, {2, 3}, {1}, {true, true}},
        {"gap pairs with the missing level's row", {1, 3}, {0, 0}, 3, {1, 3, 3}, {}, {true, true, false}},
        {"saved beyond the catalogue are dropped", {1, 2, 3}, {0, 0, 0}, 2, {1, 2}, {}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VTLLevelModelList saved;
        for (size_t i = 0; i < c.savedLevels.size(); ++i)
            saved.push_back(Record(c.savedLevels[i], c.savedStatus[i]));
        // Each case has an engine of its own, so the data object of one case is gone before the
        // next is made.
        CoreTestBed bedForCase;
        VTLGameData& data = bedForCase.engine.CreateObject("GameData").AddComponent<VTLGameData>();
        data.imageRefs = Catalogue(c.catalogueRows);
        data.MapDataFromModel(saved);
        EXPECT_EQ(Levels(*data.levelModels), c.notWon);
        EXPECT_EQ(Levels(*data.levelModelsFinished), c.won);
        // Won records are not in this list, so in the first case index 0 is saved level 2,
        // followed by the new levels 3 and 4.
        for (size_t i = 0; i < c.fromSave.size(); ++i) {
            EXPECT_EQ(data.levelModels->at(i)->imgSource == "savedsource", c.fromSave[i]) << "record " << i;
        }
    }
}

// The data model's own list (the one dataModel shares) is a valid source of saved records.
TEST_F(VTLGameDataTest, MappingTheModelsOwnRecordsKeepsThem) {
    VTLGameData& data = MakeData(3, {Record(1, 1), Record(2, 0), Record(3, 0)});
    // The list passed in is the one that the mapping refills. If it were emptied before being
    // read, the records would be rebuilt from the catalogue and carry "source" instead.
    data.SaveLocalFromData(*data.dataModel());
    ASSERT_EQ(Levels(*data.levelModels), (std::vector<int>{1, 2, 3}));
    for (const auto& record : *data.levelModels) EXPECT_EQ(*record->imgSource, "savedsource");
    data.MapDataFromModel(*data.levelModels);
    ASSERT_EQ(Levels(*data.levelModels), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(data.levelModels->at(0)->progressStatus, 1);
}

TEST_F(VTLGameDataTest, CatalogueIsSortedByLevelKeepingEqualLevelsInOrder) {
    VTLGameData& data = bed.engine.CreateObject("GameData").AddComponent<VTLGameData>();
    // Two rows share level 1, so the sort has to be stable to guarantee that a1 stays ahead of a2.
    // It reorders imageRefs itself, as the checks below read from there.
    data.imageRefs = {{2, "b", "s"}, {1, "a1", "s"}, {1, "a2", "s"}};
    data.MapDataFromModel({});
    EXPECT_EQ(data.imageRefs[0].imgNameRef, "a1");
    EXPECT_EQ(data.imageRefs[1].imgNameRef, "a2");
    EXPECT_EQ(*data.levelModels->at(2)->imgName, "b");
}

TEST_F(VTLGameDataTest, NextLevelModelSkipsWonLevelsAndStopsAtTheMissingBundle) {
    struct Case {
        const char* name;
        int selected;
        std::vector<int> won;
        bool secondBundle;
        int expected;  // 0: none
    };
    // The first bundle ends at level 30, so going on from 30 needs the second one. From 4 with 5
    // and 6 won, the search passes both and returns 7, which needs no second bundle.
    const std::vector<Case> cases = {
        {"after 30 without the second bundle", 30, {}, false, 0},
        {"after 30 with the second bundle", 30, {}, true, 31},
        {"over won levels", 4, {5, 6}, false, 7},
        {"after the last level", 40, {}, true, 0},
        {"every later level won", 38, {39, 40}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VTLLevelModelList saved;
        for (int level = 1; level <= 40; ++level) {
            bool won = std::ranges::find(c.won, level) != c.won.end();
            saved.push_back(Record(level, won ? 2 : 0));
        }
        VTLBundleAvailability::SetSecondBundleQuery([&c] { return c.secondBundle; });
        CoreTestBed bedForCase;
        VTLGameData& data = bedForCase.engine.CreateObject("GameData").AddComponent<VTLGameData>();
        data.imageRefs = Catalogue(40);
        data.MapDataFromModel(saved);
        // The saved list starts at level 1 without gaps, so level 30 sits at index 29.
        data.selectedModel = saved[c.selected - 1];
        std::shared_ptr<VTLLevelModel> next = data.NextLevelModel();
        EXPECT_EQ(next ? next->level : 0, c.expected);
    }
}

// Level numbers from a tampered save or server copy must neither overflow nor make the search
// count through billions of levels.
TEST_F(VTLGameDataTest, NextLevelModelCopesWithLevelNumbersAtTheIntLimits) {
    struct Case {
        const char* name;
        int selected;
        int expected;  // 0: none
    };
    // From -1 the search has to get past 0, a level that no record has, and still find 1. At the
    // upper limit, adding one to the selected level would overflow, so the answer has to be none.
    const std::vector<Case> cases = {
        {"far below every level", std::numeric_limits<int>::min(), 1},
        {"just below level 1", -1, 1},
        {"at the int limit", std::numeric_limits<int>::max(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the second bundle present, the empty answer at the upper limit cannot come from the
        // bundle check.
        VTLBundleAvailability::SetSecondBundleQuery([] { return true; });
        VTLLevelModelList saved;
        for (int level = 1; level <= 5; ++level) saved.push_back(Record(level, 0));
        CoreTestBed bedForCase;
        VTLGameData& data = bedForCase.engine.CreateObject("GameData").AddComponent<VTLGameData>();
        data.imageRefs = Catalogue(5);
        data.MapDataFromModel(saved);
        // The selection is not one of the mapped records; the search needs only its level number.
        data.selectedModel = Record(c.selected, 0);
        std::shared_ptr<VTLLevelModel> next = data.NextLevelModel();
        EXPECT_EQ(next ? next->level : 0, c.expected);
    }
}

TEST_F(VTLGameDataTest, TotalLevelsCountOnlyTheFirstBundleUntilTheSecondArrives) {
    VTLLevelModelList saved;
    // The 17 even levels are won and the 18 odd ones are not, so reaching 35 means adding both
    // lists. Within the first bundle it is 15 and 15, which makes 30.
    for (int level = 1; level <= 35; ++level) saved.push_back(Record(level, level % 2 == 0 ? 2 : 0));
    VTLGameData& data = MakeData(35, saved);
    EXPECT_EQ(data.GetTotalLevels(), 30);
    VTLBundleAvailability::SetSecondBundleQuery([] { return true; });
    // The query is asked on each call, so the total changes without mapping the records again.
    EXPECT_EQ(data.GetTotalLevels(), 35);
}

TEST_F(VTLGameDataTest, SetProgressMovesTheSelectionBetweenTheListsWithEvents) {
    VTLGameData& data = MakeData(3, {Record(1, 2), Record(2, 0), Record(3, 0)});
    std::vector<std::string> events;
    VTLGameData::OnLevelModelsChanged.Add([&](std::shared_ptr<VTLLevelModel> r, bool removed) {
        events.push_back("models " + std::to_string(r->level) + (removed ? " removed" : " added"));
    });
    VTLGameData::OnLevelModelsFinishedChanged.Add([&](std::shared_ptr<VTLLevelModel> r, bool removed) {
        events.push_back("finished " + std::to_string(r->level) + (removed ? " removed" : " added"));
    });
    data.selectedModel = data.levelModelsFinished->at(0);

    // Lowering a won level to 1 puts it back among the levels not won, at the end and not in level
    // order. The removal is announced before the addition.
    data.SetProgressToSelectedModel(1);
    EXPECT_EQ(Levels(*data.levelModels), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(data.levelModelsFinished->empty());
    EXPECT_EQ(events, (std::vector<std::string>{"finished 1 removed", "models 1 added"}));

    events.clear();
    // None of these calls takes the record across the line between won and not won, so no event is
    // raised, not even for the out-of-range values 3 and -1, and the record keeps its place in the
    // list.
    data.SetProgressToSelectedModel(1);
    data.SetProgressToSelectedModel(3);
    data.SetProgressToSelectedModel(-1);
    data.SetProgressToSelectedModel(0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(data.selectedModel->progressStatus, 0);
    EXPECT_EQ(Levels(*data.levelModels), (std::vector<int>{2, 3, 1}));

    data.SetProgressToSelectedModel(2);
    EXPECT_EQ(Levels(*data.levelModels), (std::vector<int>{2, 3}));
    EXPECT_EQ(Levels(*data.levelModelsFinished), (std::vector<int>{1}));
    EXPECT_EQ(events, (std::vector<std::string>{"models 1 removed", "finished 1 added"}));
}

TEST_F(VTLGameDataTest, ResetProgressLeavesOnlyLevelOneUnlockedAndKeepsHints) {
    // Levels 1 and 3 are won, so levelModels holds 2 and 4 and at(0) below is level 2. After the
    // reset the four are in one sorted list, where level 2 is at(1); that is why the hint count is
    // checked there.
    VTLGameData& data = MakeData(4, {Record(3, 2), Record(1, 2), Record(2, 1), Record(4, 0)});
    data.levelModels->at(0)->posFound = std::vector<engine::Vector3>{{1, 2, 0}};
    data.levelModels->at(0)->hintRemaining = 7;
    data.ResetProgress();
    EXPECT_EQ(Levels(*data.levelModels), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(data.levelModelsFinished->empty());
    for (const auto& record : *data.levelModels) {
        EXPECT_EQ(record->unlocked, record->level == 1 ? 1 : 0);
        EXPECT_EQ(record->progressStatus, 0);
        // The reset leaves an empty list here, unlike a new record, which has no value at all; the
        // save would show [] for the one and null for the other.
        EXPECT_EQ(record->posFound, std::vector<engine::Vector3>{});
    }
    EXPECT_EQ(data.levelModels->at(1)->hintRemaining, 7);
}

TEST_F(VTLGameDataTest, UnlockAllLevelsClearsUnfinishedProgressAndLeavesWonRecords) {
    auto won = Record(1, 2);
    won->timeSpent = 12.5f;
    auto playing = Record(2, 1, 0);
    playing->differencesFound = 3;
    VTLGameData& data = MakeData(3, {won, playing, Record(3, 0, 0)});
    data.UnlockAllLevels();
    // The loop sees levels 2 and 3 only, since the won level 1 is in the other list; it is checked
    // separately below.
    for (const auto& record : *data.levelModels) {
        EXPECT_EQ(record->unlocked, 1);
        EXPECT_EQ(record->progressStatus, 0);
        EXPECT_EQ(record->differencesFound, 0);
    }
    EXPECT_EQ(won->progressStatus, 2);
    EXPECT_EQ(won->timeSpent, 12.5f);
}

TEST_F(VTLGameDataTest, SaveDataWritesNotWonRecordsFirstInTheExactForm) {
    auto won = std::make_shared<VTLLevelModel>();
    won->level = 1;
    won->imgName = "spot001";
    won->imgSource = "meadow";
    won->progressStatus = 2;
    won->unlocked = 1;
    won->hintRemaining = 2;
    won->timeSpent = 30;
    won->differencesFound = 5;
    won->posFound = std::vector<engine::Vector3>{{-120.5f, 40, 0}};
    VTLGameData& data = MakeData(2, {won});
    data.SaveData();
    EXPECT_TRUE(engine::Log::Contains("Save data!"));
    // The text is compared byte for byte, so a renamed or reordered member shows up here. Level 2
    // precedes level 1 because it is not won, an absent posFound is written as null, and whole
    // floats keep their ".0".
    EXPECT_EQ(
        coretest::ReadText(bed.savePath()),
        R"([{"level":2,"imgName":"spot2","imgSource":"source","progressStatus":0,"unlocked":0,"hintUsed":0,)"
        R"("hintRemaining":2,"lifeTaken":0,"timeSpent":0.0,"differencesFound":0,"posFound":null},)"
        R"({"level":1,"imgName":"spot001","imgSource":"meadow","progressStatus":2,"unlocked":1,"hintUsed":0,)"
        R"("hintRemaining":2,"lifeTaken":0,"timeSpent":30.0,"differencesFound":5,)"
        R"("posFound":[{"x":-120.5,"y":40.0,"z":0.0}]}])");
}

// A disk stuck in its sync step holds up neither the save nor the frames after it, and the newest
// save is what lands, also when the game ends with it still queued.
TEST_F(VTLGameDataTest, SavesWaitingOnASlowDiskHoldUpNoFrameAndTheNewestLands) {
    // The writer stays blocked until the promise is fulfilled, which leaves both saves below
    // waiting.
    std::promise<void> release = bed.InstallHeldWriter();
    bed.WriteSave("[]");
    VTLGameData& data = MakeData(2);
    data.SaveData();
    // The change falls between the two saves, so the value 7 tells the newer one from the older.
    data.levelModels->front()->hintRemaining = 7;
    data.SaveData();
    // The release comes only after these frames. If a save or a frame waited for the disk, the
    // test would hang instead of reaching the next check.
    bed.runner.Step(30);
    EXPECT_EQ(coretest::ReadText(bed.savePath()), "[]");
    // This has to come before the writer is replaced: ending the old one finishes its queued
    // writes, which the held step would otherwise block.
    release.set_value();
    // Ending a writer, as the end of the game does, writes what is still queued.
    CoreServices::Install(bed.engine, std::make_unique<engine::FileWriter>());
    auto saved = Vantrel::Common::SaveLoadControl().getObject<VTLLevelModelList>("data.json");
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ(saved->front()->hintRemaining, 7);
}

TEST_F(VTLGameDataTest, SaveBeforeAnyRecordsLeavesTheFileAlone) {
    bed.WriteSave("[]");
    VTLGameData& data = bed.engine.CreateObject("GameData").AddComponent<VTLGameData>();
    // No mapping has been done yet, and in that state a save must not touch what is on disk.
    data.SaveData();
    EXPECT_EQ(coretest::ReadText(bed.savePath()), "[]");
}

TEST_F(VTLGameDataTest, SaveLocalFromDataTakesOverTheServerCopy) {
    VTLGameData& data = MakeData(3);
    VTLData server;
    // The server sends two won levels out of order. Mapping sorts them and makes a new record for
    // the third row, so the file lists 3 first, as not won, and then 1 and 2.
    server.models = std::make_shared<VTLLevelModelList>(VTLLevelModelList{Record(2, 2), Record(1, 2)});
    server.gamePlayCounter = 9;
    data.SaveLocalFromData(server);
    EXPECT_EQ(Levels(*data.levelModelsFinished), (std::vector<int>{1, 2}));
    EXPECT_EQ(Levels(*data.levelModels), (std::vector<int>{3}));
    EXPECT_EQ(data.GamePlayCounter(), 9);
    auto written = engine::Json::Deserialize<VTLLevelModelList>(coretest::ReadText(bed.savePath()));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(Levels(*written), (std::vector<int>{3, 1, 2}));
}

TEST_F(VTLGameDataTest, DataModelIsMadeOnFirstReadAndKeepsItsCounter) {
    VTLGameData& data = MakeData(2);
    data.SetGamePlayCounter(4);
    // The model takes the counter's value at the moment it is made. The later 5 goes to the
    // preferences, while the kept object still says 4.
    std::shared_ptr<VTLData> first = data.dataModel();
    data.SetGamePlayCounter(5);
    EXPECT_EQ(data.dataModel(), first);
    EXPECT_EQ(first->gamePlayCounter, 4);
    // The list is shared and not copied, so changes to the level records are visible through the
    // model too.
    EXPECT_EQ(first->models, data.levelModels);
    EXPECT_EQ(bed.preferences().GetInt("game-play-counter"), 5);
}

// A stored or server counter at the int limit, or below zero, reads within 0..2^31-2, so the level
// start's one more never overflows.
TEST_F(VTLGameDataTest, ThePlayCounterStaysWithinRangeWhateverWasStored) {
    VTLGameData& data = MakeData(1);
    for (const int stored : {std::numeric_limits<int>::max(), MAX_COUNTER}) {
        bed.preferences().SetInt("game-play-counter", stored);
        // Reading gives at most 2147483646, so adding one reaches 2147483647 and still fits an
        // int. The second round shows that the limited value can be raised again without harm.
        data.SetGamePlayCounter(data.GamePlayCounter() + 1);
        data.SetGamePlayCounter(data.GamePlayCounter() + 1);
        EXPECT_EQ(data.GamePlayCounter(), MAX_COUNTER) << stored;
    }
    bed.preferences().SetInt("game-play-counter", -5);
    EXPECT_EQ(data.GamePlayCounter(), 0);
    data.SaveLocalFromData({std::make_shared<VTLLevelModelList>(), std::numeric_limits<int>::max()});
    // The raw preference is read here, so the server's number must be limited when it is stored
    // and not just when it is read.
    EXPECT_EQ(bed.preferences().GetInt("game-play-counter"), MAX_COUNTER);
}

TEST_F(VTLGameDataTest, FacebookUserAppearsOnceAllThreeUserPreferencesExist) {
    VTLGameData& data = MakeData(1);
    data.SetUserName("Player");
    data.SetUserId("123");
    EXPECT_EQ(data.facebookUser(), nullptr);
    // An empty address is enough: what counts is that the preference exists, not what it contains.
    data.SetUserEmail("");
    ASSERT_NE(data.facebookUser(), nullptr);
    EXPECT_EQ(data.facebookUser()->userId, "123");
    EXPECT_EQ(data.facebookUser()->email, "");
    // The user follows later changes to the preferences and is not frozen at the first read.
    data.SetUserId("456");
    EXPECT_EQ(data.facebookUser()->userId, "456");
    EXPECT_EQ(bed.preferences().GetString("user-name"), "Player");
}

TEST_F(VTLGameDataTest, EndingAttemptsAddsGameTimeHintsAndWrongTapsToTheRecord) {
    VTLGameData& data = MakeData(1);
    data.selectedModel = data.levelModels->at(0);
    data.StartSession();
    bed.runner.RunFor(1.0f);
    // Game time stands still at scale 0, so the second that follows adds nothing: the attempts
    // count 1.0 s and 0.5 s, together 1.5 s.
    bed.engine.time().timeScale = 0;
    bed.runner.RunFor(1.0f);
    bed.engine.time().timeScale = 1;
    data.gameplaySession->UseHint();
    data.gameplaySession->TakeLife();
    data.gameplaySession->TakeLife();
    data.EndSession();
    data.StartSession();
    bed.runner.RunFor(0.5f);
    data.gameplaySession->UseHint();
    // Ending an attempt adds to the record instead of overwriting it: hints go from 1 to 2, and
    // the two lives of the first attempt remain although the second took none.
    data.EndSession();
    EXPECT_NEAR(data.selectedModel->timeSpent, 1.5f, 0.05f);
    EXPECT_EQ(data.selectedModel->hintUsed, 2);
    EXPECT_EQ(data.selectedModel->lifeTaken, 2);
}

TEST_F(VTLGameDataTest, ResetNecessaryDataRestoresTheLevelCounters) {
    VTLGameData& data = MakeData(1);
    // Both counters are first moved away from their starting values, so the check cannot pass on a
    // call that does nothing.
    data.differenceRemaining = 1;
    data.wrongClickRemaining = 0;
    data.ResetNecessaryData();
    EXPECT_EQ(data.differenceRemaining, 5);
    EXPECT_EQ(data.wrongClickRemaining, 3);
}

}  // namespace
