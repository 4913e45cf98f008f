#include "content/VTLFirebaseLoader.h"

#include "content/LoaderWidgets.h"
#include "content/VTLFirebaseLoaderHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

engine::Event<const DoneTaskTable&> VTLFirebaseLoader::DoneLoadFromFirebase;

void VTLFirebaseLoader::InitLoaderWith(engine::Text* progress, engine::Text* description,
                                       engine::Slider* progressSlider) {
    textProgress = engine::RefTo(progress);
    textDescription = engine::RefTo(description);
    slider = engine::RefTo(progressSlider);
    ShowWidget(progress, true);
    ShowWidget(description, true);
    ShowWidget(progressSlider, true);
    doneTaskList.clear();
    VTLFirebaseLoaderHelper::onDownloadProgress.Add([this](float value) { onDownloadProgress(value); }, this);
    VTLFirebaseLoaderHelper::onDownloaded.Add(
        [this](const std::shared_ptr<engine::ContentBundle>& bundle) { onDownloaded(bundle); }, this);
}

void VTLFirebaseLoader::StartTasks(std::vector<DownloadTaskInfo> taskList) {
    tasks = std::move(taskList);
    StartCurrentTask();
}

void VTLFirebaseLoader::StartCurrentTask() {
    if (completedTaskCounter >= static_cast<int>(tasks.size())) return;
    const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
    if (textDescription) textDescription->SetText(DownloadingText(completedTaskCounter, tasks.size()));
    engine::GameObject& object = engine().CreateObject("VTLFirebaseLoaderHelper");
    auto& helper = object.AddComponent<VTLFirebaseLoaderHelper>();
    helper.LoadFromFirebase(task.url, task.version);
}

// Any helper's report completes the task in progress; one that comes when none is (the list is
// done) has nothing to complete.
void VTLFirebaseLoader::onDownloaded(const std::shared_ptr<engine::ContentBundle>& bundle) {
    if (completedTaskCounter >= static_cast<int>(tasks.size())) return;
    CompletedTask(bundle);
}

void VTLFirebaseLoader::CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle) {
    const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
    doneTaskList[task.bundleName] = std::make_shared<DoneTaskInfo>(task, bundle);
    ++completedTaskCounter;
    if (completedTaskCounter < static_cast<int>(tasks.size())) return StartCurrentTask();
    CompletedAllTasks();
}

void VTLFirebaseLoader::CompletedAllTasks() {
    ShowWidget(textProgress.get(), false);
    ShowWidget(slider.get(), false);
    DoneLoadFromFirebase.Raise(doneTaskList);
}

void VTLFirebaseLoader::onDownloadProgress(float progress) {
    ShowProgress(textProgress.get(), slider.get(), progress);
}

// The helper's events are static and outlive this component; a handler must not call into a dead one.
void VTLFirebaseLoader::OnDestroy() {
    VTLFirebaseLoaderHelper::onDownloadProgress.RemoveAll(this);
    VTLFirebaseLoaderHelper::onDownloaded.RemoveAll(this);
}
