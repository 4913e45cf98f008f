/*
 * Drives the JSON save and load helper against real files: absent files, replaced files, a path
 * that cannot be written, text validation and a process killed while saving. The tests that touch
 * the disk make a CoreTestBed first, and the kill test reads the file back through the bed's
 * savePath() instead of the helper.
 */
#include "core/SaveLoadControl.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "core/VTLLevelModel.h"
#include "engine/io/Json.h"
#include "tests/core/CoreTestBed.h"

namespace {

using coretest::CoreTestBed;
using Vantrel::Common::SaveLoadControl;

TEST(SaveLoadControlTest, MissingFileReadsAsEmptyTextWithTheErrorLogged) {
    CoreTestBed bed;
    SaveLoadControl control;
    EXPECT_EQ(control.LoadJsonFromDocumentDirectory("data.json"), "");
    EXPECT_FALSE(engine::Log::Captured().empty());
    // An absent file is logged at Info, whereas the failed write further down logs at Error.
    EXPECT_EQ(engine::Log::Captured().back().level, engine::LogLevel::Info);
    EXPECT_FALSE(control.getObject<VTLLevelModelList>("data.json").has_value());
}

TEST(SaveLoadControlTest, WritesReplaceTheFileAndRoundTripRecords) {
    CoreTestBed bed;
    SaveLoadControl control;
    control.saveJsonDirectly("[1,2,3]", "data.json");
    // The second text is shorter on purpose: writing over the old bytes without truncating would
    // leave "[],2,3]".
    control.saveJsonDirectly("[]", "data.json");
    EXPECT_EQ(control.LoadJsonFromDocumentDirectory("data.json"), "[]");
    EXPECT_TRUE(SaveLoadControl::IsFileExist("data.json"));

    VTLLevelModel record;
    record.level = 4;
    control.saveObject(VTLLevelModelList{std::make_shared<VTLLevelModel>(record)}, "records.json");
    auto back = control.getObject<VTLLevelModelList>("records.json");
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ(back->at(0)->level, 4);
    EXPECT_FALSE(back->at(0)->posFound.has_value());

    SaveLoadControl::DeleteFile("records.json");
    // Deleting a file that is already gone has to be harmless, hence the second call.
    SaveLoadControl::DeleteFile("records.json");
    EXPECT_FALSE(SaveLoadControl::IsFileExist("records.json"));
}

TEST(SaveLoadControlTest, WritingIntoAMissingFolderLogsTheErrorAndReturns) {
    CoreTestBed bed;
    SaveLoadControl control;
    control.saveObject(std::vector<int>{1}, (bed.folder.Path() / "nowhere" / "x.json").string(), true);
    ASSERT_FALSE(engine::Log::Captured().empty());
    EXPECT_EQ(engine::Log::Captured().back().level, engine::LogLevel::Error);
    EXPECT_FALSE(std::filesystem::exists(bed.folder.Path() / "nowhere"));
}

TEST(SaveLoadControlTest, IsValidJsonNeedsOneObjectOrArrayWithoutSurroundingBlanks) {
    // The rule is narrower than JSON itself, which allows blanks around a value and a bare string
    // as the whole text; both are refused here.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"{}", true},        {"[]", true}, {R"([{"a":1}])", true}, {" []", false},
        {"[ ", false},       {"[", false}, {"[1,]", false},        {"{\"a\":}", false},
        {"\"text\"", false}, {"", false},  {"[1] [2]", false},     {"{]", false},
    };
    for (const auto& [text, valid] : cases) {
        std::ostringstream output;
        EXPECT_EQ(SaveLoadControl::IsValidJson(text, output), valid) << "'" << text << "'";
    }
    std::ostringstream output;
    SaveLoadControl::IsValidJson("[1,]", output);
    EXPECT_FALSE(output.str().empty());
}

// A save that is killed at any moment leaves a file that reads as one of the complete saves.
TEST(SaveLoadControlTest, KilledMidSaveTheFileStillHoldsACompleteSave) {
    CoreTestBed bed;
    std::vector<std::string> saves;
    // Three sizes give texts of different lengths, so a save cut short or mixed with another
    // matches none of them.
    for (int size : {1, 60, 300}) {
        VTLLevelModelList records;
        for (int level = 1; level <= size; ++level) {
            auto record = std::make_shared<VTLLevelModel>();
            record->level = level;
            record->imgName = "spot" + std::to_string(level);
            record->posFound = std::vector<engine::Vector3>{{1.5f, 2, 0}};
            records.push_back(record);
        }
        saves.push_back(engine::Json::Serialize(records));
    }
    SaveLoadControl control;
    // A complete save is on disk before the first fork, so a child killed before it writes
    // anything still leaves a valid text.
    control.saveJsonDirectly(saves[0], "data.json");

    std::mt19937 random(5);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    for (int round = 0; round < 50; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot return into the test runner; SIGKILL
            // is what ends it.
            for (size_t i = 0;; ++i) control.saveJsonDirectly(saves[i % saves.size()], "data.json");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child means that it can no longer write when the file is read, and
        // leaves no zombie behind.
        waitpid(child, &status, 0);
        std::string text = coretest::ReadText(bed.savePath());
        ASSERT_NE(std::ranges::find(saves, text), saves.end())
            << "round " << round << ": " << text.size() << " bytes";
    }
}

}  // namespace
