/*
 * Checks the loader that reports its place in the task list through the description text, and the
 * helper that does its downloads. The loader works through the tasks in turn; each helper report
 * on onDownloaded completes one, and DoneLoadFromFirebase is raised with the whole table after the
 * last. The helper also follows the application's pause state, which the second test drives
 * through the engine.
 */
#include "content/VTLFirebaseLoader.h"

#include <gtest/gtest.h>

#include "content/VTLFirebaseLoaderHelper.h"
#include "engine/bundle/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/content/bundles/LoaderWorld.h"

namespace {

DownloadTaskInfo HostTask(LoaderWorld& world, const std::string& name) {
    DownloadTaskInfo task(1, name, 1, "");
    task.url = world.host.Url("/bundles/" + name + ".hd");
    return task;
}

TEST(VTLFirebaseLoader, CountsTheTasksInTheDescription) {
    LoaderWorld world;
    world.host.Serve("bundles/first.hd", PictureBundle({"spot001a"}));
    world.host.Serve("bundles/second.hd", PictureBundle({"spot031a"}));
    LoadingWidgets widgets(world.engine);
    auto& loader = world.engine.CreateObject("Loader").AddComponent<VTLFirebaseLoader>();
    EventRecorder<const DoneTaskTable&> done{VTLFirebaseLoader::DoneLoadFromFirebase};
    std::vector<std::string> descriptions;
    // Notes the text at the moment of each report. The first report still sees 1/2, so the loader
    // changes the count only as it starts the next task.
    VTLFirebaseLoaderHelper::onDownloaded.Add(
        [&](const std::shared_ptr<engine::ContentBundle>&) {
            descriptions.push_back(widgets.description->text());
        },
        &descriptions);
    loader.InitLoaderWith(widgets.progress, widgets.description, widgets.slider);
    loader.StartTasks({HostTask(world, "first"), HostTask(world, "second")});
    // No frame has been stepped yet: StartTasks itself writes the first count.
    EXPECT_EQ(widgets.description->text(), "Downloading...(1/2)");
    ASSERT_TRUE(world.StepUntil([&] { return !done.raises.empty(); }));
    // The event is static and outlives the test, while the handler refers to local variables, so
    // it must be removed before they go out of scope. The address of descriptions is the owner
    // given to Add.
    VTLFirebaseLoaderHelper::onDownloaded.RemoveAll(&descriptions);

    EXPECT_EQ(descriptions, (std::vector<std::string>{"Downloading...(1/2)", "Downloading...(2/2)"}));
    EXPECT_EQ(std::get<0>(done.raises[0]).size(), 2u);
    EXPECT_FALSE(widgets.slider->gameObject().activeSelf());
}

// A pause stops the routine; the resume begins it anew, and the one download completes once.
TEST(VTLFirebaseLoader, APauseStopsTheDownloadAndAResumeBeginsItAnew) {
    // The delayed reply keeps the download open long enough for the pause to fall in the middle of
    // it.
    LoaderWorld world({"--latency-ms", "300"});
    world.host.Serve("bundles/first.hd", PictureBundle({"spot001a"}));
    auto& loader = world.engine.CreateObject("Loader").AddComponent<VTLFirebaseLoader>();
    EventRecorder<const DoneTaskTable&> done{VTLFirebaseLoader::DoneLoadFromFirebase};
    EventRecorder<const std::shared_ptr<engine::ContentBundle>&> reports{
        VTLFirebaseLoaderHelper::onDownloaded};
    loader.InitLoaderWith(nullptr, nullptr, nullptr);
    loader.StartTasks({HostTask(world, "first")});
    world.runner.Step(2);
    auto* helper = world.engine.Find("VTLFirebaseLoaderHelper")->GetComponent<VTLFirebaseLoaderHelper>();
    ASSERT_TRUE(helper && helper->loadDataAsync.IsRunning());

    world.engine.SetApplicationPaused(true);
    EXPECT_FALSE(helper->loadDataAsync.IsRunning());
    // The condition is never true, so this steps for the full limit and gives the delayed reply
    // time to show up if the pause had not stopped the routine.
    world.StepUntil([] { return false; }, 1500);
    EXPECT_TRUE(reports.raises.empty()) << "a paused helper reports nothing";

    world.engine.SetApplicationPaused(false);
    EXPECT_TRUE(helper->loadDataAsync.IsRunning());
    ASSERT_TRUE(world.StepUntil([&] { return !done.raises.empty(); }));
    // The routine ran twice, but the interrupted run must not report as well, or the one task
    // would be completed twice.
    EXPECT_EQ(reports.raises.size(), 1u);
    EXPECT_TRUE(std::get<0>(done.raises[0]).at("first")->bundle);
}

}  // namespace
