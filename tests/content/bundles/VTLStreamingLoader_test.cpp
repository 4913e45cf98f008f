/*
 * Drives the streaming loader over bundle files in a temporary folder, addressed by file URLs, and
 * listens to its static done event through a recorder. A test connects the widgets first, hands
 * over the tasks next and then steps the world, because the loading goes on over the following
 * frames. A finished run is judged by the table that the event carries, a halted one by the
 * loader's own counter and list.
 */
#include "content/VTLStreamingLoader.h"

#include <gtest/gtest.h>

#include "content/VTLStreamingLoaderHelper.h"
#include "engine/bundle/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/content/bundles/LoaderWorld.h"

namespace {

DownloadTaskInfo FileTask(const std::string& name, const std::filesystem::path& file) {
    DownloadTaskInfo task(1, name, 1, "Loading assets...");
    task.url = "file://" + file.string();
    return task;
}

TEST(VTLStreamingLoader, LoadsEveryFileInOrderAndHidesTheProgress) {
    LoaderWorld world;
    engine::test::WriteBytes(world.temp.Path() / "a.hd", PictureBundle({"spot001a"}));
    engine::test::WriteBytes(world.temp.Path() / "b.hd", PictureBundle({"spot031a"}));
    LoadingWidgets widgets(world.engine);
    auto& loader = world.engine.CreateObject("Loader").AddComponent<VTLStreamingLoader>();
    // Listens before StartTasks, so that no raise can be missed.
    EventRecorder<const DoneTaskTable&> done{VTLStreamingLoader::DoneLoadFromStreaming};

    loader.InitLoaderWith(widgets.progress, widgets.description, widgets.slider);
    EXPECT_TRUE(widgets.progress->gameObject().activeSelf());
    EXPECT_TRUE(widgets.slider->gameObject().activeSelf());
    loader.StartTasks(
        {FileTask("first", world.temp.Path() / "a.hd"), FileTask("second", world.temp.Path() / "b.hd")});
    EXPECT_EQ(widgets.description->text(), "Loading...");
    // An assertion that ends the test, since raises[0] below would not exist without an event.
    ASSERT_TRUE(world.StepUntil([&] { return !done.raises.empty(); }));

    const DoneTaskTable& table = std::get<0>(done.raises[0]);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_TRUE(table.at("first")->bundle->Contains("spot001a"));
    EXPECT_TRUE(table.at("second")->bundle->Contains("spot031a"));
    EXPECT_FALSE(widgets.progress->gameObject().activeSelf());
    EXPECT_FALSE(widgets.slider->gameObject().activeSelf());
    EXPECT_TRUE(widgets.description->gameObject().activeSelf());
    // The helper's removal is checked one frame after the event.
    world.runner.Step();
    EXPECT_FALSE(world.engine.Find("VTLStreamingLoaderHelper")) << "each helper removes itself";
}

TEST(VTLStreamingLoader, AMissingFileStopsTheLoaderAtThatTask) {
    LoaderWorld world;
    engine::test::WriteBytes(world.temp.Path() / "b.hd", PictureBundle({"spot031a"}));
    auto& loader = world.engine.CreateObject("Loader").AddComponent<VTLStreamingLoader>();
    EventRecorder<const DoneTaskTable&> done{VTLStreamingLoader::DoneLoadFromStreaming};
    loader.InitLoaderWith(nullptr, nullptr, nullptr);
    // The second file does exist, so a counter of 0 shows that the loader does not skip ahead to
    // it.
    loader.StartTasks({FileTask("first", world.temp.Path() / "missing.hd"),
                       FileTask("second", world.temp.Path() / "b.hd")});
    // The condition never holds, so the whole limit of 200 is used up and a late event would still
    // be caught.
    world.StepUntil([] { return false; }, 200);
    EXPECT_TRUE(done.raises.empty());
    EXPECT_EQ(loader.completedTaskCounter, 0);
    EXPECT_TRUE(loader.doneTaskList.empty());
}

TEST(VTLStreamingLoader, ThePackagedAddressNamesTheAndroidFolder) {
    EXPECT_EQ(VTLStreamingLoaderHelper::GetUrlFromStreaming("images"),
              "file://" + std::string(SPOTWELL_CONTENT_DIR) + "/packaged/AssetBundles/Android/images.hd");
}

}  // namespace
