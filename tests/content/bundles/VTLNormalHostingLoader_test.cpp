/*
 * Checks when the hosting loader starts a helper, which folder its version file comes from, and
 * how the helper's timed wait behaves. The helper is looked up by its object's name, so finding
 * none means that no download was begun. Tasks take their address from the same world that serves
 * the bundle.
 */
#include "content/VTLNormalHostingLoader.h"

#include <gtest/gtest.h>

#include "content/VTLNormalHostingLoaderHelper.h"
#include "engine/core/GameObject.h"
#include "tests/content/bundles/LoaderWorld.h"

namespace {

// A list with no task left to start (empty, or already worked through) starts no helper.
TEST(VTLNormalHostingLoader, AListWithNoTaskLeftStartsNothing) {
    LoaderWorld world;
    world.ServeBundle("firstload.hd", PictureBundle({"spot001a"}));
    auto& loader = world.engine.CreateObject("VTLNormalHostingLoader").AddComponent<VTLNormalHostingLoader>();
    EventRecorder<const DoneTaskTable&> done{VTLNormalHostingLoader::DoneLoadFromNormalHosting};
    loader.InitLoaderWith(nullptr, nullptr, nullptr);
    loader.StartTasks({});
    EXPECT_FALSE(world.engine.Find("VTLNormalHostingLoaderHelper"));

    DownloadTaskInfo task(1, "firstload", 1, "Loading assets...");
    task.url = world.BundleUrl("firstload.hd");
    loader.StartTasks({task});
    ASSERT_TRUE(world.StepUntil([&] { return !done.raises.empty(); }));
    // One more frame lets the finished task's helper go, so that the search by name below can only
    // find a new one.
    world.runner.Step();
    // The loader remembers the tasks it has done: the same list starts no helper and raises no
    // second done event.
    loader.StartTasks({task});
    EXPECT_FALSE(world.engine.Find("VTLNormalHostingLoaderHelper"));
    EXPECT_EQ(done.raises.size(), 1u);
}

// The version file sits beside the bundles of the player's release folder.
TEST(VTLNormalHostingLoader, TheVersionFileAddressFollowsThePlayersReleaseFolder) {
    for (bool migrated : {false, true}) {
        LoaderWorld world({}, migrated);
        EXPECT_EQ(VTLNormalHostingLoader::Get_BUNDLE_VERSION_URL(),
                  world.BundleUrl("AssetVersion.json", migrated));
    }
}

TEST(VTLNormalHostingLoader, TheHelpersWaitRunsItsCallBackAfterItsGameTime) {
    LoaderWorld world;
    auto& helper = world.engine.CreateObject("VTLNormalHostingLoaderHelper")
                       .AddComponent<VTLNormalHostingLoaderHelper>();
    int called = 0;
    helper.StartCoroutine(helper.WaitBeforeAction(0.5f, [&called] { ++called; }));
    // The wait is 0.5 s: after 0.4 s nothing has run, and after 0.6 s in all the call back has run
    // exactly once.
    world.StepSeconds(0.4f);
    EXPECT_EQ(called, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(called, 1);
}

}  // namespace
