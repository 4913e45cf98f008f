/*
 * Downloads a list of bundles strictly one after another. InitLoaderWith connects the widgets and
 * subscribes to the helpers' static events; StartTasks then creates the first helper. Each
 * finished download comes back through OnDownloaded, is filed under its bundle name and advances
 * completedTaskCounter, which starts the next helper or, after the last task, hides the progress
 * widgets and raises the finished table. The counter is both the index of the running task and the
 * number of tasks done.
 */
#include "content/VTLNormalHostingLoader.h"

#include "content/BundlePlatform.h"
#include "content/LoaderWidgets.h"
#include "content/VTLNormalHostingLoaderHelper.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kBundlePath = "/uploads/assetbundles/android/";
constexpr const char* kNewPlayerFolder = "version1.0.1/";
constexpr const char* kMigratedPlayerFolder = "version1.0.0/";

// For firstload.hd a new player gets the host followed by
// /uploads/assetbundles/android/version1.0.1/firstload.hd, a migrated one the same with
// version1.0.0. A current engine must exist, as its pointer is dereferenced unchecked.
std::string BundleAddress(const std::string& file) {
    const bool migrated = VTLGameSystem::Instance().isMigratedFromOldVersion();
    return BundlePlatform::AssetHostAddress(*engine::Engine::Current()) + kBundlePath +
           (migrated ? kMigratedPlayerFolder : kNewPlayerFolder) + file;
}

}  // namespace

engine::Event<const DoneTaskTable&> VTLNormalHostingLoader::DoneLoadFromNormalHosting;

std::string VTLNormalHostingLoader::Get_BUNDLE_URL_FIRST_LOAD() { return BundleAddress("firstload.hd"); }
std::string VTLNormalHostingLoader::Get_BUNDLE_URL_SECOND_LOAD() { return BundleAddress("images.hd"); }
std::string VTLNormalHostingLoader::Get_BUNDLE_VERSION_URL() { return BundleAddress("AssetVersion.json"); }

// Has to run before StartTasks: without these subscriptions a helper's result would not reach the
// loader and the list would stop at its first task.
void VTLNormalHostingLoader::InitLoaderWith(engine::Text* progress, engine::Text* description,
                                            engine::Slider* progressSlider) {
    textProgress = engine::RefTo(progress);
    textDescription = engine::RefTo(description);
    slider = engine::RefTo(progressSlider);
    ShowWidget(progress, true);
    ShowWidget(description, true);
    ShowWidget(progressSlider, true);
    doneTaskList.clear();
    // The trailing this marks the owner of the handler, which RemoveAll(this) later uses to take
    // off this loader's handlers alone.
    VTLNormalHostingLoaderHelper::onDownloadProgress.Add(
        [this](float value, const std::string& url) { OnDownloadProgress(value, url); }, this);
    VTLNormalHostingLoaderHelper::onDownloaded.Add(
        [this](const std::shared_ptr<engine::ContentBundle>& bundle, const std::string& url) {
            OnDownloaded(bundle, url);
        },
        this);
}

void VTLNormalHostingLoader::StartTasks(std::vector<DownloadTaskInfo> taskList) {
    tasks = std::move(taskList);
    StartCurrentTask();
}

// An empty list, or one already worked through, has no task to start.
void VTLNormalHostingLoader::StartCurrentTask() {
    if (completedTaskCounter >= static_cast<int>(tasks.size())) return;
    const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
    if (textDescription) textDescription->SetText(DownloadingText(completedTaskCounter, tasks.size()));
    engine::GameObject& object = engine().CreateObject("VTLNormalHostingLoaderHelper");
    object.AddComponent<VTLNormalHostingLoaderHelper>().LoadFromServer(task.url, task.version);
}

// The events carry the reports of every helper, including those of other loaders, so a report
// counts only if its address is that of the running task. The range check comes first because the
// counter equals the list size once all tasks are done.
bool VTLNormalHostingLoader::IsCurrentTask(const std::string& url) const {
    return completedTaskCounter < static_cast<int>(tasks.size()) &&
           tasks[static_cast<size_t>(completedTaskCounter)].url == url;
}

void VTLNormalHostingLoader::OnDownloadProgress(float progress, const std::string& url) {
    if (!IsCurrentTask(url)) return;
    ShowProgress(textProgress.get(), slider.get(), progress);
}

void VTLNormalHostingLoader::OnDownloaded(const std::shared_ptr<engine::ContentBundle>& bundle,
                                          const std::string& url) {
    if (!IsCurrentTask(url)) return;
    CompletedTask(bundle);
}

void VTLNormalHostingLoader::CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle) {
    const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
    // The key is the bundle name, so a later task with the same name replaces the earlier entry.
    doneTaskList[task.bundleName] = std::make_shared<DoneTaskInfo>(task, bundle);
    // Filing comes before the step, and the step before the next start, since both pick their task
    // by the counter. With two tasks, the first result moves it from 0 to 1 and starts the second;
    // the next moves it to 2 and ends the run.
    ++completedTaskCounter;
    if (completedTaskCounter < static_cast<int>(tasks.size())) return StartCurrentTask();
    CompletedAllTasks();
}

void VTLNormalHostingLoader::CompletedAllTasks() {
    // Unsubscribes before announcing the result, so helpers started by a listener do not report to
    // this finished loader. The description text is left showing.
    VTLNormalHostingLoaderHelper::onDownloadProgress.RemoveAll(this);
    VTLNormalHostingLoaderHelper::onDownloaded.RemoveAll(this);
    ShowWidget(textProgress.get(), false);
    ShowWidget(slider.get(), false);
    DoneLoadFromNormalHosting.Raise(doneTaskList);
}

// The events are static and outlive this component; a handler must not call into a dead one.
void VTLNormalHostingLoader::OnDestroy() {
    VTLNormalHostingLoaderHelper::onDownloadProgress.RemoveAll(this);
    VTLNormalHostingLoaderHelper::onDownloaded.RemoveAll(this);
}
