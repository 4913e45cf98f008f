#include "content/VTLStreamingLoader.h"

#include "content/LoaderWidgets.h"
#include "content/VTLStreamingLoaderHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

engine::Event<const DoneTaskTable&> VTLStreamingLoader::DoneLoadFromStreaming;

void VTLStreamingLoader::InitLoaderWith(engine::Text* progress, engine::Text* description,
                                        engine::Slider* progressSlider) {
    textProgress = engine::RefTo(progress);
    textDescription = engine::RefTo(description);
    slider = engine::RefTo(progressSlider);
    ShowWidget(progress, true);
    ShowWidget(description, true);
    ShowWidget(progressSlider, true);
    doneTaskList.clear();
    VTLStreamingLoaderHelper::onDownloadProgress.Add([this](float value) { onDownloadProgress(value); },
                                                     this);
    VTLStreamingLoaderHelper::onDownloaded.Add(
        [this](const std::shared_ptr<engine::ContentBundle>& bundle) { onDownloaded(bundle); }, this);
}

void VTLStreamingLoader::StartTasks(std::vector<DownloadTaskInfo> taskList) {
    tasks = std::move(taskList);
    if (textDescription) textDescription->SetText("Loading...");
    StartCurrentTask();
}

void VTLStreamingLoader::StartCurrentTask() {
    if (completedTaskCounter >= static_cast<int>(tasks.size())) return;
    const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
    engine::GameObject& object = engine().CreateObject("VTLStreamingLoaderHelper");
    auto& helper = object.AddComponent<VTLStreamingLoaderHelper>();
    StartCoroutine(helper.LoadFromStreamingWithUrl(task.url));
}

// Any helper's report completes the task in progress; one that comes when none is (the list is
// done) has nothing to complete.
void VTLStreamingLoader::onDownloaded(const std::shared_ptr<engine::ContentBundle>& bundle) {
    if (completedTaskCounter >= static_cast<int>(tasks.size())) return;
    CompletedTask(bundle);
}

void VTLStreamingLoader::CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle) {
    const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
    doneTaskList[task.bundleName] = std::make_shared<DoneTaskInfo>(task, bundle);
    ++completedTaskCounter;
    if (completedTaskCounter < static_cast<int>(tasks.size())) return StartCurrentTask();
    CompletedAllTasks();
}

void VTLStreamingLoader::CompletedAllTasks() {
    ShowWidget(textProgress.get(), false);
    ShowWidget(slider.get(), false);
    DoneLoadFromStreaming.Raise(doneTaskList);
}

void VTLStreamingLoader::onDownloadProgress(float progress) {
    ShowProgress(textProgress.get(), slider.get(), progress);
}

// The helper's events are static and outlive this component; a handler must not call into a dead one.
void VTLStreamingLoader::OnDestroy() {
    VTLStreamingLoaderHelper::onDownloadProgress.RemoveAll(this);
    VTLStreamingLoaderHelper::onDownloaded.RemoveAll(this);
}
