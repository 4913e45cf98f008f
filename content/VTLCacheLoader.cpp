#include "content/VTLCacheLoader.h"

#include "content/LoaderWidgets.h"
#include "content/VTLCacheLoaderHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

engine::Event<const DoneTaskTable&> VTLCacheLoader::DoneLoadFromCache;

void VTLCacheLoader::InitLoaderWith(engine::Text* progress, engine::Text* description,
                                    engine::Slider* progressSlider) {
    textProgress = engine::RefTo(progress);
    textDescription = engine::RefTo(description);
    slider = engine::RefTo(progressSlider);
    ShowWidget(description, true);
    doneTaskList.clear();
    VTLCacheLoaderHelper::onDownloadProgress.Add([this](float value) { onDownloadProgress(value); }, this);
    VTLCacheLoaderHelper::onDownloaded.Add(
        [this](const std::shared_ptr<engine::ContentBundle>& bundle) { onDownloaded(bundle); }, this);
}

void VTLCacheLoader::StartTasks(std::vector<DownloadTaskInfo> taskList) {
    tasks = std::move(taskList);
    StartCurrentTask();
}

void VTLCacheLoader::StartCurrentTask() {
    if (completedTaskCounter >= static_cast<int>(tasks.size())) return;
    const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
    engine::GameObject& object = engine().CreateObject("VTLCacheLoaderHelper");
    auto& helper = object.AddComponent<VTLCacheLoaderHelper>();
    StartCoroutine(helper.LoadFromCacheWithUrl(task.url, task.version));
}

// Any helper's report completes the task in progress; one that comes when none is (the list is
// done) has nothing to complete.
void VTLCacheLoader::onDownloaded(const std::shared_ptr<engine::ContentBundle>& bundle) {
    if (completedTaskCounter >= static_cast<int>(tasks.size())) return;
    CompletedTask(bundle);
}

void VTLCacheLoader::CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle) {
    const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
    doneTaskList[task.bundleName] = std::make_shared<DoneTaskInfo>(task, bundle);
    ++completedTaskCounter;
    if (completedTaskCounter < static_cast<int>(tasks.size())) return StartCurrentTask();
    CompletedAllTasks();
}

void VTLCacheLoader::CompletedAllTasks() {
    ShowWidget(textProgress.get(), false);
    ShowWidget(slider.get(), false);
    DoneLoadFromCache.Raise(doneTaskList);
}

void VTLCacheLoader::onDownloadProgress(float progress) {
    ShowProgress(textProgress.get(), slider.get(), progress);
}

// The helper's events are static and outlive this component; a handler must not call into a dead one.
void VTLCacheLoader::OnDestroy() {
    VTLCacheLoaderHelper::onDownloadProgress.RemoveAll(this);
    VTLCacheLoaderHelper::onDownloaded.RemoveAll(this);
}
