/*
 * Drives the version check from the version file to the player's migrated flag. The check compares
 * the installed version, from the file or a custom behaviour, with the running one, looks up a
 * strategy for that exact pair, applies it and records the running version. The cases set the file
 * up, run the check and read back four traces: the file, the flag, the log and the completion
 * event. Later cases swap single parts, such as the strategy, provider, configuration or delegate,
 * to show which of them decides the outcome.
 */
#include "content/VTLVersionManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/MigrationException.h"
#include "content/MossburyVersionUpdateManager.h"
#include "content/NotImplementedException.h"
#include "content/StrategyRelease.h"
#include "content/VTLIVersionManagerEventAware.h"
#include "content/VTLVersionManagerConfiguration.h"
#include "core/VTLGameSystem.h"
#include "engine/io/Nrbf.h"
#include "tests/core/CoreTestBed.h"

namespace {

using coretest::CoreTestBed;
using namespace Vantrel::VersionManagerFramework;

std::vector<std::string> LogTexts() {
    std::vector<std::string> texts;
    for (const auto& line : engine::Log::Captured()) texts.push_back(line.text);
    return texts;
}

class VersionMigrationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The event is static, so this handler would outlive the fixture it points to if TearDown
        // did not remove it by the same key.
        VTLVersionManager::OnCompletedMigration.Add([this](bool applied) { completed.push_back(applied); },
                                                    this);
    }
    void TearDown() override { VTLVersionManager::OnCompletedMigration.RemoveAll(this); }

    void WriteVersion(int version) const {
        coretest::WriteText(bed.versionPath(), engine::Nrbf::WriteInt32(version));
    }
    std::string VersionFile() const { return coretest::ReadText(bed.versionPath()); }
    int MigratedFlag() { return bed.preferences().GetInt("isMigratedFromOldVersion", 0); }
    // Each call builds a new manager, as a fresh start of the game would, and clears the log first
    // so that LogTexts shows this check alone.
    void RunStartUpCheck() {
        engine::Log::ClearCapture();
        MossburyVersionUpdateManager().InitAndExecute();
    }

    CoreTestBed bed;
    // One entry for each completion event, in order: true when a strategy was applied, false when
    // there was nothing to migrate.
    std::vector<bool> completed;
};

TEST_F(VersionMigrationTest, TheVersionFileIsTheFiftyFourByteBoxedInteger) {
    RunStartUpCheck();
    // The length has to be given: the text holds zero bytes, and without it the string would end
    // at the first one.
    const std::string expected(
        "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
        "\x04\x01\x00\x00\x00\x0cSystem.Int32\x01\x00\x00\x00\x07m_value\x00\x08"
        "\x6a\x00\x00\x00\x0b",
        54);
    EXPECT_EQ(VersionFile(), expected);
}

// With no file there is nothing to migrate from, so the flag stays 0, yet the completion event
// still comes, with false.
TEST_F(VersionMigrationTest, FirstInstallWritesTheRunningVersionAndMigratesNothing) {
    RunStartUpCheck();
    EXPECT_EQ(
        LogTexts(),
        (std::vector<std::string>{
            "Can't find any version file or Custom version available\nThis player supposed to be new player",
            "New Player !! Create New version file with the current running version"}));
    EXPECT_EQ(engine::Nrbf::ReadInt32(VersionFile()), 106);
    EXPECT_EQ(MigratedFlag(), 0);
    EXPECT_EQ(completed, std::vector<bool>{false});
}

// The first check goes from 104 to 106 through the one strategy for that pair and writes 106. The
// second reads 106, equal to the running version, and stops there, which gives the completions
// true, then false.
TEST_F(VersionMigrationTest, AnOlderReleaseIsMigratedOnceAndThenFoundTheSame) {
    WriteVersion(104);
    RunStartUpCheck();
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                              "perform migration", "Strategy Strategy Release V104 To Release V106",
                              "Apply Existed strategy and update version file to running version"}));
    EXPECT_EQ(MigratedFlag(), 1);
    EXPECT_EQ(engine::Nrbf::ReadInt32(VersionFile()), 106);
    EXPECT_TRUE(VTLGameSystem::Instance().isMigratedFromOldVersion());

    // An unchanged write time shows that the second check left the file alone, not that it wrote
    // the same number again.
    auto before = std::filesystem::last_write_time(bed.versionPath());
    RunStartUpCheck();
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"Version Installed is the same"});
    EXPECT_EQ(std::filesystem::last_write_time(bed.versionPath()), before);
    EXPECT_EQ(completed, (std::vector<bool>{true, false}));
}

// Versions without a strategy, whether older (99), newer (107) or negative (-7), end like a first
// install: the file is overwritten with 106 and nothing is migrated.
TEST_F(VersionMigrationTest, EveryRegisteredReleaseMigratesAndOthersCountAsNewPlayers) {
    struct Case {
        int installed;
        bool migrates;
    };
    for (Case c : {Case{100, true},
                   {101, true},
                   {102, true},
                   {103, true},
                   {105, true},
                   {99, false},
                   {107, false},
                   {-7, false}}) {
        SCOPED_TRACE(c.installed);
        // The flag lives in the bed's preferences and lasts through the loop. Without this reset
        // the case for 99 would still read the 1 left by 105.
        bed.preferences().SetInt("isMigratedFromOldVersion", 0);
        WriteVersion(c.installed);
        completed.clear();
        RunStartUpCheck();
        EXPECT_EQ(MigratedFlag(), c.migrates ? 1 : 0);
        EXPECT_EQ(engine::Nrbf::ReadInt32(VersionFile()), 106);
        EXPECT_EQ(completed, std::vector<bool>{c.migrates});
    }
}

TEST_F(VersionMigrationTest, AnUnreadableVersionFileCountsAsNoneAndIsReplaced) {
    // Plain digits, an empty file, and a proper file cut from 54 bytes to 50. Each is logged as an
    // error first and then handled as a new player.
    for (std::string content :
         {std::string("106"), std::string(), engine::Nrbf::WriteInt32(104).substr(0, 50)}) {
        coretest::WriteText(bed.versionPath(), content);
        RunStartUpCheck();
        std::vector<std::string> log = LogTexts();
        EXPECT_EQ(engine::Log::Captured().front().level, engine::LogLevel::Error);
        EXPECT_NE(
            std::ranges::find(log, "New Player !! Create New version file with the current running version"),
            log.end());
        EXPECT_EQ(engine::Nrbf::ReadInt32(VersionFile()), 106);
    }
    EXPECT_EQ(MigratedFlag(), 0);
}

TEST_F(VersionMigrationTest, AFailedVersionWriteIsLoggedAndTheCheckEnds) {
    std::filesystem::create_directories(bed.versionPath());  // a folder where the file should go
    RunStartUpCheck();
    // The failure goes no further than the log: the check still finishes and announces false.
    EXPECT_EQ(engine::Log::Captured().back().level, engine::LogLevel::Error);
    EXPECT_EQ(completed, std::vector<bool>{false});
}

// A behaviour that returns -1 offers no version, and one that returns 103 makes the 103 strategy
// run.
TEST_F(VersionMigrationTest, ACustomBehaviourMaySupplyTheVersionButTheFileDecidesSameness) {
    struct Offers : VTLICustomVersionManagerBehaviour {
        explicit Offers(int v) : version(v) {}
        int GetInstalledVersion() override { return version; }
        int version;
    };
    VTLVersionManager vm;
    vm.InitializeWithFilePath(bed.versionPath().string());
    vm.AddMigrationStrategy(std::make_shared<StrategyRelease103ToReleaseV106>());
    auto none = std::make_shared<Offers>(-1);
    vm.AddCustomVersionManager(none);
    // Adding the same object again has no effect, so the list below holds one.
    vm.AddCustomVersionManager(none);
    EXPECT_EQ(vm.GetCustomVersionManagerBehaviour().size(), 1u);
    engine::Log::ClearCapture();
    vm.PerformMigrationIfNecessary();
    EXPECT_EQ(LogTexts().front(), "Custom version available but not match any of the player data");
    EXPECT_EQ(MigratedFlag(), 0);

    // The check above treated the player as new and recorded 106. With that still in place the
    // next check would find the versions equal and never get to the offered 103.
    vm.ResetVersion();
    vm.AddCustomVersionManager(std::make_shared<Offers>(103));
    vm.PerformMigrationIfNecessary();
    EXPECT_EQ(MigratedFlag(), 1);
}

// Duplicates are judged by object, not by pair: adding the first twice keeps one, while a second
// object for the same pair is kept beside it, which makes two.
TEST_F(VersionMigrationTest, TheFirstRegisteredStrategyForAPairWinsAndDuplicatesAreKeptOnce) {
    VTLMigrationStrategyProvider provider;
    auto first = std::make_shared<StrategyRelease104ToReleaseV106>();
    auto second = std::make_shared<StrategyRelease104ToReleaseV106>();
    provider.AddMigrationStrategy(first);
    provider.AddMigrationStrategy(first);
    provider.AddMigrationStrategy(second);
    EXPECT_EQ(provider.GetAllMigrationStrategies().size(), 2u);
    EXPECT_EQ(provider.GetMigrationStrategyWithVersion(104, 106), first);
    // Both ends of the pair must match, so 104 to 105 finds nothing although a strategy from 104
    // is there.
    EXPECT_EQ(provider.GetMigrationStrategyWithVersion(104, 105), nullptr);
    // Once the first is gone, the second one for the pair, hidden until now, is found.
    provider.RemoveMigrationStrategy(first);
    EXPECT_EQ(provider.GetMigrationStrategyWithVersion(104, 106), second);
}

// A strategy that fails at a chosen step in a chosen way, recording what the template calls.
class Scripted : public VTLMigrationStrategyTemplate {
  public:
    // The step at which the failure strikes; the other step just records its name.
    enum class Step { Prepare, Perform };
    enum class Failure { None, Cancel, NotImplemented, Other };
    Scripted(Step step, Failure failure) : step_(step), failure_(failure) {}

    void PrepareMigration() override { Act(Step::Prepare, "prepare"); }
    void PerformMigration() override { Act(Step::Perform, "perform"); }
    void OnMigrationCompleted() override { calls.push_back("completed"); }
    int CancelMigration() override {
        calls.push_back("cancel");
        return 0;
    }
    // The message is recorded along with the call, so a test can check what error the template
    // passed on.
    void OnMigrationFailed(const VTLMigrationError& error) override {
        calls.push_back("failed:" + error.Message());
    }
    // With 101 below, this is the pair under which the manager finds this strategy.
    int targetVersion() override { return 106; }
    int installedVersion() override { return 101; }

    std::vector<std::string> calls;

  private:
    void Act(Step step, const std::string& name) {
        // Recorded before any throw, so the step that fails still appears in the list.
        calls.push_back(name);
        if (step != step_) return;
        if (failure_ == Failure::Cancel) throw MigrationException();
        if (failure_ == Failure::NotImplemented) throw NotImplementedException();
        if (failure_ == Failure::Other) throw std::runtime_error("disk on fire");
    }
    Step step_;
    Failure failure_;
};

// A MigrationException cancels the run: in the prepare step nothing else is called, while in the
// perform step the failure hook follows the cancel. A NotImplementedException is only logged and
// the run goes on to completion. Any other exception leaves the template for the caller to deal
// with.
TEST_F(VersionMigrationTest, TheTemplateCancelsFailsOrGoesOnByStepAndException) {
    using S = Scripted::Step;
    using F = Scripted::Failure;
    struct Case {
        S step;
        F failure;
        std::vector<std::string> calls;
    };
    // The expected calls are complete and in order, so an extra or missing hook fails the case.
    // The space after "failed:" belongs to the error's message.
    const std::vector<Case> cases = {
        {S::Prepare, F::None, {"prepare", "perform", "completed"}},
        {S::Prepare, F::Cancel, {"prepare", "cancel"}},
        {S::Prepare, F::NotImplemented, {"prepare", "perform", "completed"}},
        {S::Perform, F::Cancel, {"prepare", "perform", "cancel", "failed: Migration Error! "}},
    };
    for (const Case& c : cases) {
        Scripted strategy(c.step, c.failure);
        strategy.ApplyMigrationTemplate();
        EXPECT_EQ(strategy.calls, c.calls);
    }
    Scripted notImplemented(S::Prepare, F::NotImplemented);
    engine::Log::ClearCapture();
    notImplemented.ApplyMigrationTemplate();
    EXPECT_TRUE(LogTexts().front().starts_with("Not Yet Implement "));
    Scripted other(S::Perform, F::Other);
    EXPECT_THROW(other.ApplyMigrationTemplate(), std::runtime_error);
}

// The template deals with the cancel itself, so to the manager the strategy looks applied: 106 is
// written and the event says true. The next start would therefore find the same version and not
// try again.
TEST_F(VersionMigrationTest, ACancelledStrategyStillRecordsTheRunningVersion) {
    WriteVersion(101);
    VTLVersionManager vm;
    vm.InitializeWithFilePath(bed.versionPath().string());
    auto strategy = std::make_shared<Scripted>(Scripted::Step::Perform, Scripted::Failure::Cancel);
    vm.AddMigrationStrategy(strategy);
    vm.PerformMigrationIfNecessary();
    EXPECT_EQ(engine::Nrbf::ReadInt32(VersionFile()), 106);
    EXPECT_EQ(completed, std::vector<bool>{true});
}

// Here the exception gets out of the template and stops the check before the version is written.
// InitAndExecute logs it, no completion is announced, and the file still says 101, so the next
// start tries the migration again.
TEST_F(VersionMigrationTest, AStrategyThatThrowsLeavesTheVersionFileForTheNextStart) {
    WriteVersion(101);
    MossburyVersionUpdateManager manager;
    // The game's own strategy for 101 has to go first; the earliest one registered for a pair
    // wins, and the scripted one would never be called.
    manager.vm->RemoveMigrationStrategy(manager.vm->FindMigrationStrategies(101));
    manager.vm->AddMigrationStrategy(
        std::make_shared<Scripted>(Scripted::Step::Perform, Scripted::Failure::Other));
    engine::Log::ClearCapture();
    manager.InitAndExecute();
    EXPECT_EQ(engine::Log::Captured().back().level, engine::LogLevel::Error);
    EXPECT_EQ(engine::Nrbf::ReadInt32(VersionFile()), 101);
    EXPECT_TRUE(completed.empty());
}

// The list comes back in the order of registration, so the comparison below also fixes that order.
TEST_F(VersionMigrationTest, TheGameRegistersTheSixStrategiesToTheRunningRelease) {
    MossburyVersionUpdateManager manager;
    std::vector<int> installed;
    for (const auto& strategy : manager.vm->GetStrategies()) {
        EXPECT_EQ(strategy->targetVersion(), 106);
        installed.push_back(strategy->installedVersion());
    }
    EXPECT_EQ(installed, (std::vector<int>{100, 101, 102, 103, 104, 105}));
    EXPECT_EQ(manager.GetRunningVersion(), 106);
    // No version file has been written in this bed, and -1 stands for no installed version.
    EXPECT_EQ(manager.GetInstalledVersion(), -1);
    EXPECT_EQ(manager.vm->filePathWithName(), bed.versionPath().string());
}

TEST(StrategyReleaseTest, EachClassNamesItsPairOfReleases) {
    EXPECT_EQ(StrategyRelease100ToReleaseV101().installedVersion(), 100);
    EXPECT_EQ(StrategyRelease100ToReleaseV101().targetVersion(), 101);
    EXPECT_EQ(StrategyRelease103ToReleaseV105().installedVersion(), 103);
    EXPECT_EQ(StrategyRelease103ToReleaseV105().targetVersion(), 105);
    // This is false even for the strategy's own installed version, so it can't serve to pick a
    // strategy; the pair of versions does that.
    EXPECT_FALSE(StrategyRelease105ToReleaseV106().IsMigrationApplyToVersion(105));
    EXPECT_FALSE(StrategyRelease105ToReleaseV106().ShouldProvideIncentive());
}

// The running version, the provider and the configuration are the manager's to swap; the running
// version decides which installed versions have a strategy.
TEST_F(VersionMigrationTest, TheRunningVersionDecidesWhichInstalledVersionsMigrate) {
    VTLVersionManager vm;
    vm.InitializeWithFilePath(bed.versionPath().string());
    vm.AddMigrationStrategy(std::make_shared<StrategyRelease102ToReleaseV104>());
    // The running version starts at 106, and the only strategy goes from 102 to 104, so there is
    // no match until the running version is set to 104.
    EXPECT_FALSE(vm.ShouldImplementMigration(102));
    vm.SetRunningVersion(104);
    EXPECT_EQ(vm.GetRunningVersion(), 104);
    EXPECT_TRUE(vm.ShouldImplementMigration(102));
    EXPECT_FALSE(vm.ShouldImplementMigration(103));
    EXPECT_TRUE(vm.GetMigrationStrategyProvider()->ShouldImplementMigration(102, 104));
    EXPECT_FALSE(vm.GetMigrationStrategyProvider()->ShouldImplementMigration(102, 106));

    // The new provider starts out empty. The manager asks whichever provider it holds at the time,
    // so the strategy added earlier is lost with the old one.
    auto provider = std::make_shared<VTLMigrationStrategyProvider>();
    vm.SetMigrationStrategyProvider(provider);
    EXPECT_EQ(vm.GetMigrationStrategyProvider(), provider);
    EXPECT_FALSE(vm.ShouldImplementMigration(102));
    auto config = std::make_shared<VTLVersionManagerConfiguration>();
    vm.SetVersionManagerConfiguration(config);
    EXPECT_EQ(vm.GetVersionManagerConfiguration(), config);
    // The 104 set above went with the old configuration; a new one brings the running version back
    // to 106.
    EXPECT_EQ(vm.GetRunningVersion(), 106);
}

// Every pair of releases from 100 to 106 has its class, registered or not: each migrates the
// player's data and logs its pair when done.
TEST_F(VersionMigrationTest, EveryPairOfReleasesMigratesAndLogsItsPair) {
    // Six classes start from 100, five from 101 and so on down to one from 105: 21 in all. Keep
    // them sorted by start and then by target, because the pairs are compared in order below.
    const std::vector<std::shared_ptr<VTLMigrationStrategyTemplate>> strategies = {
        std::make_shared<StrategyRelease100ToReleaseV101>(),
        std::make_shared<StrategyRelease100ToReleaseV102>(),
        std::make_shared<StrategyRelease100ToReleaseV103>(),
        std::make_shared<StrategyRelease100ToReleaseV104>(),
        std::make_shared<StrategyRelease100ToReleaseV105>(),
        std::make_shared<StrategyRelease100ToReleaseV106>(),
        std::make_shared<StrategyRelease101ToReleaseV102>(),
        std::make_shared<StrategyRelease101ToReleaseV103>(),
        std::make_shared<StrategyRelease101ToReleaseV104>(),
        std::make_shared<StrategyRelease101ToReleaseV105>(),
        std::make_shared<StrategyRelease101ToReleaseV106>(),
        std::make_shared<StrategyRelease102ToReleaseV103>(),
        std::make_shared<StrategyRelease102ToReleaseV104>(),
        std::make_shared<StrategyRelease102ToReleaseV105>(),
        std::make_shared<StrategyRelease102ToReleaseV106>(),
        std::make_shared<StrategyRelease103ToReleaseV104>(),
        std::make_shared<StrategyRelease103ToReleaseV105>(),
        std::make_shared<StrategyRelease103ToReleaseV106>(),
        std::make_shared<StrategyRelease104ToReleaseV105>(),
        std::make_shared<StrategyRelease104ToReleaseV106>(),
        std::make_shared<StrategyRelease105ToReleaseV106>()};
    std::vector<std::pair<int, int>> pairs;
    for (const auto& strategy : strategies) {
        // Cleared each time, so that every strategy has to set the flag itself and can't pass on
        // the work of the one before.
        VTLGameSystem::Instance().SetIsMigratedFromOldVersion(false);
        engine::Log::ClearCapture();
        // Applied directly, without a manager, so no version file or lookup has a part in the
        // result.
        strategy->ApplyMigrationTemplate();
        const int from = strategy->installedVersion();
        const int to = strategy->targetVersion();
        pairs.emplace_back(from, to);
        EXPECT_TRUE(VTLGameSystem::Instance().isMigratedFromOldVersion()) << from << " to " << to;
        // The pair has to be the last line logged, after the work itself. The doubled word is part
        // of the real text.
        EXPECT_EQ(LogTexts().back(), "Strategy Strategy Release V" + std::to_string(from) + " To Release V" +
                                         std::to_string(to));
    }
    // Built by counting instead of copied from the list, so a class that reports the wrong pair,
    // or is left out, shows up as a difference.
    std::vector<std::pair<int, int>> expected;
    for (int from = 100; from < 106; ++from)
        for (int to = from + 1; to <= 106; ++to) expected.emplace_back(from, to);
    EXPECT_EQ(pairs, expected);
}

// Whichever of its two setters installed it, the event delegate hears when the installed version
// is the running one; a removed custom behaviour no longer supplies the version.
TEST_F(VersionMigrationTest, TheDelegateHearsOfAVerifiedInstallAndARemovedBehaviourIsGone) {
    struct Delegate : VTLIVersionManagerEventAware {
        int verified = 0;
        void DidInstallVerified() override { ++verified; }
    };
    // The file already holds the running version, so each check below ends at the comparison and
    // calls the delegate.
    WriteVersion(106);
    VTLVersionManager vm;
    vm.InitializeWithFilePath(bed.versionPath().string());
    auto first = std::make_shared<Delegate>();
    auto second = std::make_shared<Delegate>();
    vm.SetEventDelegate(first);
    vm.PerformMigrationIfNecessary();
    EXPECT_EQ(vm.GetVersionManagerEventAware(), first);
    // The second delegate replaces the first instead of joining it: after two checks each has
    // heard once, where a shared call would have left the first at 2.
    vm.SetVersionManagerEventAware(second);
    EXPECT_EQ(vm.GetVersionManagerEventAware(), second);
    vm.PerformMigrationIfNecessary();
    EXPECT_EQ(first->verified, 1);
    EXPECT_EQ(second->verified, 1);
    // False even though the install has just been verified twice, so the two answers are
    // independent.
    EXPECT_FALSE(vm.IsCurrentVersionSupported());

    struct Offers : VTLICustomVersionManagerBehaviour {
        int GetInstalledVersion() override { return 103; }
    };
    auto offers = std::make_shared<Offers>();
    vm.AddCustomVersionManager(offers);
    // Removal goes by the object, so the caller has to keep the pointer that it added.
    vm.RemoveCustomVersionManager(offers);
    EXPECT_TRUE(vm.GetCustomVersionManagerBehaviour().empty());
}

}  // namespace
