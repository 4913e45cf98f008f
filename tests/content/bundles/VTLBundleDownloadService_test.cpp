/*
 * Drives the bundle download service through its three routes: the test host, the storage bucket
 * with its kept address, and the packaged files. Each test starts a task, steps the world's frames
 * and reads the outcome from recorders attached to the service's static events. The routes differ
 * on failure: some report a completion without a bundle, others report nothing, and the tests pin
 * down which does which.
 */
#include "content/VTLBundleDownloadService.h"

#include <gtest/gtest.h>

#include "content/BundlePlatform.h"
#include "core/CoreServices.h"
#include "engine/bundle/BundleRequest.h"
#include "engine/bundle/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/net/CloudStorage.h"
#include "tests/content/bundles/LoaderWorld.h"

namespace {

// Where the local host keeps the bucket's production bundles.
constexpr const char* kStorageFolder = "uploads/assetbundles/android/version1.0.0/";

// Member order matters: the world comes first because the service is created inside its engine,
// and the recorders come last so that they detach from the static events before the world is
// destroyed.
class VTLBundleDownloadServiceTest : public ::testing::Test {
  protected:
    VTLBundleDownloadServiceTest()
        : service(
              world.engine.CreateObject("BundleDownloadService").AddComponent<VTLBundleDownloadService>()) {}

    // The count covers the whole test, not just the latest task: a second download has to wait for
    // 2, since the first completion stays recorded.
    bool StepUntilCompleted(size_t count = 1) {
        return world.StepUntil([&] { return completed.raises.size() >= count; });
    }
    // The bundle of the last completion, none when there was none or it brought no bundle.
    std::shared_ptr<engine::ContentBundle> LastBundle() const {
        return completed.raises.empty() ? nullptr : std::get<0>(completed.raises.back()).bundle;
    }
    // What a routine started on the service would do; the caller starts routines on it the same way.
    void Start(engine::Routine routine) { service.StartCoroutine(std::move(routine)); }

    LoaderWorld world;
    VTLBundleDownloadService& service;
    EventRecorder<> started{VTLBundleDownloadService::onStartTask};
    EventRecorder<const DoneTaskInfo&> completed{VTLBundleDownloadService::onCompleteTask};
};

DownloadTaskInfo Task(const std::string& bundleName) {
    return DownloadTaskInfo(7, bundleName, 1, "Loading assets...");
}

TEST_F(VTLBundleDownloadServiceTest, DownloadsFromTheTestHost) {
    // This route reads from a folder of its own, without a version part, and adds ".hd" to the
    // bundle name.
    world.host.Serve("test/assetbundles/images.hd", PictureBundle({"spot031a"}));
    Start(service.StartDownloadTask(Task("images")));
    ASSERT_TRUE(StepUntilCompleted());
    EXPECT_EQ(started.raises.size(), 1u);
    EXPECT_EQ(std::get<0>(completed.raises[0]).downloadTaskInfo.bundleName, "images");
    ASSERT_TRUE(LastBundle());
    EXPECT_TRUE(LastBundle()->Contains("spot031a"));
    EXPECT_FALSE(service.download) << "the finished download is let go";
}

// Nothing is served, so the host answers 404. The completion must still be raised, with an empty
// bundle, or a caller waiting for it would never go on.
TEST_F(VTLBundleDownloadServiceTest, AFailedTestHostDownloadCompletesWithoutABundle) {
    Start(service.StartDownloadTask(Task("images")));
    ASSERT_TRUE(StepUntilCompleted());
    EXPECT_FALSE(LastBundle());
    EXPECT_TRUE(engine::Log::Contains("HTTP/1.1 404 Not Found"));
}

// Online the address is fetched and kept under the bundle's name; offline the kept address is
// downloaded again, which the cache then serves with the host gone.
TEST_F(VTLBundleDownloadServiceTest, TheBucketsAddressIsKeptForAnOfflineStart) {
    world.host.Serve(std::string(kStorageFolder) + "images.hd", PictureBundle({"spot031a"}));
    service.DownloadFromFireBase(Task("images"));
    // Checked before any frame has run, so the start event has to come from the call itself and
    // not from a later step.
    EXPECT_EQ(started.raises.size(), 1u) << "the start is reported at once";
    ASSERT_TRUE(StepUntilCompleted());
    ASSERT_TRUE(LastBundle());
    const std::string address = world.host.Url("/" + std::string(kStorageFolder) + "images.hd");
    EXPECT_EQ(CoreServices::Preferences(world.engine).GetString("images"), address);

    // Going offline alone would leave the host answering; stopping it as well proves that the
    // second bundle does not come from the network.
    world.host.Stop();
    world.SetOnline(false);
    service.DownloadFromFireBase(Task("images"));
    ASSERT_TRUE(StepUntilCompleted(2));
    ASSERT_TRUE(LastBundle());
    EXPECT_TRUE(LastBundle()->Contains("spot031a"));
}

// The preferences of a new world hold no address for "images", so there is nothing to download.
// Unlike a failed address fetch while online, this case does report a completion.
TEST_F(VTLBundleDownloadServiceTest, OfflineWithoutAKeptAddressCompletesWithoutABundle) {
    world.SetOnline(false);
    service.DownloadFromFireBase(Task("images"));
    ASSERT_TRUE(StepUntilCompleted());
    EXPECT_FALSE(LastBundle());
    EXPECT_EQ(std::get<0>(completed.raises[0]).downloadTaskInfo.bundleName, "images");
}

TEST_F(VTLBundleDownloadServiceTest, AnAddressThatCannotBeFetchedEndsWithoutAReport) {
    service.DownloadFromFireBase(Task("images"));
    // No completion is expected, so the wait is for the storage to have no outside work left. The
    // five extra frames give a wrongly raised completion time to appear before the checks.
    world.StepUntil([&] { return !BundlePlatform::Storage(world.engine).AwaitsOutsideWork(); });
    world.runner.Step(5);
    EXPECT_EQ(started.raises.size(), 1u);
    EXPECT_TRUE(completed.raises.empty());
    // A failed fetch must leave no entry behind, because an offline start would take a kept entry
    // as the address to download.
    EXPECT_FALSE(CoreServices::Preferences(world.engine).HasKey("images"));
}

TEST_F(VTLBundleDownloadServiceTest, LoadsThePackagedBundleFile) {
    Start(service.StartLoadFromLocal(Task("firstload")));
    ASSERT_TRUE(StepUntilCompleted());
    ASSERT_TRUE(LastBundle());
    EXPECT_TRUE(LastBundle()->Contains("spot001a"));
    EXPECT_TRUE(engine::Log::Contains("Steaming path: file://" + std::string(SPOTWELL_CONTENT_DIR) +
                                      "/packaged/AssetBundles/Android/firstload.hd"));

    Start(service.StartLoadFromLocal(Task("nosuchbundle")));
    // A failed load raises no event to wait for, so the request itself is watched, and two more
    // frames let the routine react to its end. The count of 1 below is the first load's
    // completion.
    world.StepUntil([&] { return service.bundleLoadRequest->IsDone(); });
    world.runner.Step(2);
    EXPECT_EQ(completed.raises.size(), 1u) << "a packaged file that does not load is not reported";
}

TEST_F(VTLBundleDownloadServiceTest, ReportsProgressEveryFrame) {
    EventRecorder<float> progress{VTLBundleDownloadService::onDownloadProgress};
    // One frame before any task has started must give exactly one report, from the download side
    // alone.
    world.runner.Step();
    ASSERT_EQ(progress.raises.size(), 1u);
    EXPECT_EQ(std::get<0>(progress.raises[0]), 0.0f) << "0 while nothing runs";
    Start(service.StartLoadFromLocal(Task("firstload")));
    ASSERT_TRUE(StepUntilCompleted());
    // Dropping the reports gathered while loading leaves those of a single frame, so their number
    // and order can be checked. The finished file load goes on reporting 1 as the second of the
    // two.
    progress.raises.clear();
    world.runner.Step();
    ASSERT_EQ(progress.raises.size(), 2u) << "the download's, then the last file load's";
    EXPECT_EQ(std::get<0>(progress.raises[1]), 1.0f);
}

}  // namespace
