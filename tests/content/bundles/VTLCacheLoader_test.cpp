/*
 * Runs the cache loader against a local host and checks that a task list reaches its end even when
 * a download fails. A recorder listens to DoneLoadFromCache, InitLoaderWith hands over the widgets
 * (or nulls), StartTasks begins the list, and the world is stepped until the event brings the
 * table of done tasks, keyed by bundle name.
 */
#include "content/VTLCacheLoader.h"

#include <gtest/gtest.h>

#include "content/VTLCacheLoaderHelper.h"
#include "engine/bundle/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "tests/content/bundles/LoaderWorld.h"

namespace {

TEST(VTLCacheLoader, AFailedDownloadIsFiledWithoutABundleAndTheNextTaskStarts) {
    LoaderWorld world;
    world.host.Serve("bundles/second.hd", PictureBundle({"spot031a"}));
    LoadingWidgets widgets(world.engine);
    widgets.description->SetText("Fetching pictures");
    auto& loader = world.engine.CreateObject("Loader").AddComponent<VTLCacheLoader>();
    EventRecorder<const DoneTaskTable&> done{VTLCacheLoader::DoneLoadFromCache};
    loader.InitLoaderWith(widgets.progress, widgets.description, widgets.slider);
    EXPECT_TRUE(widgets.description->gameObject().activeSelf());
    EXPECT_FALSE(widgets.progress->gameObject().activeSelf())
        << "the cache loader shows only the description";

    // Only second.hd is served, so this task gets the 404. It stands first in the list so that the
    // arrival of the second proves the loader went on.
    DownloadTaskInfo missing(1, "first", 1, "");
    missing.url = world.host.Url("/bundles/first.hd");
    DownloadTaskInfo present(2, "second", 1, "");
    present.url = world.host.Url("/bundles/second.hd");
    loader.StartTasks({missing, present});
    ASSERT_TRUE(world.StepUntil([&] { return !done.raises.empty(); }));

    const DoneTaskTable& table = std::get<0>(done.raises[0]);
    ASSERT_EQ(table.size(), 2u);
    // The failed task keeps its entry in the table with a null bundle, so a reader must test the
    // bundle and not just the key.
    EXPECT_FALSE(table.at("first")->bundle);
    ASSERT_TRUE(table.at("second")->bundle);
    EXPECT_TRUE(table.at("second")->bundle->Contains("spot031a"));
    EXPECT_TRUE(engine::Log::Contains("HTTP/1.1 404 Not Found"));
    EXPECT_EQ(widgets.description->text(), "Fetching pictures");
}

// Reports of a helper that come after the last task was done have nothing to complete.
TEST(VTLCacheLoader, ALateReportAfterTheLastTaskIsIgnored) {
    LoaderWorld world;
    world.host.Serve("bundles/only.hd", PictureBundle({"spot001a"}));
    auto& loader = world.engine.CreateObject("Loader").AddComponent<VTLCacheLoader>();
    EventRecorder<const DoneTaskTable&> done{VTLCacheLoader::DoneLoadFromCache};
    loader.InitLoaderWith(nullptr, nullptr, nullptr);
    DownloadTaskInfo task(1, "only", 1, "");
    task.url = world.host.Url("/bundles/only.hd");
    loader.StartTasks({task});
    ASSERT_TRUE(world.StepUntil([&] { return !done.raises.empty(); }));
    // The event belongs to the class, so it can be raised by hand with no download behind it. A
    // loader that counted this report would go to 2 or raise its done event again.
    VTLCacheLoaderHelper::onDownloaded.Raise(nullptr);
    EXPECT_EQ(done.raises.size(), 1u);
    EXPECT_EQ(loader.completedTaskCounter, 1);
}

}  // namespace
