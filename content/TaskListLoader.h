// The loop the three alternative bundle loaders share: one helper per task in list order, progress
// shown on the loader's widgets, every finished task filed under its bundle name, and one done event
// when the list is through. Each loader supplies how a task starts and which event it raises.
#pragma once

#include <memory>
#include <vector>

#include "content/DoneTaskInfo.h"
#include "content/LoaderWidgets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
class ContentBundle;
}  // namespace engine

// `Helper` reports through its static events `onDownloadProgress` and `onDownloaded`.
template <class Helper>
class TaskListLoader : public engine::Component {
  public:
    engine::Ref<engine::Text> textProgress;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Slider> slider;
    std::vector<DownloadTaskInfo> tasks;
    // The index of the task in progress.
    int completedTaskCounter = 0;
    DoneTaskTable doneTaskList;

    void InitLoaderWith(engine::Text* progress, engine::Text* description, engine::Slider* progressSlider) {
        textProgress = engine::RefTo(progress);
        textDescription = engine::RefTo(description);
        slider = engine::RefTo(progressSlider);
        if (ShowsProgressFromTheStart()) ShowWidget(progress, true);
        ShowWidget(description, true);
        if (ShowsProgressFromTheStart()) ShowWidget(progressSlider, true);
        doneTaskList.clear();
        Helper::onDownloadProgress.Add([this](float value) { onDownloadProgress(value); }, this);
        Helper::onDownloaded.Add(
            [this](const std::shared_ptr<engine::ContentBundle>& bundle) { onDownloaded(bundle); }, this);
    }

    void StartTasks(std::vector<DownloadTaskInfo> taskList) {
        tasks = std::move(taskList);
        OnTasksStarting();
        StartCurrentTask();
    }

  protected:
    virtual bool ShowsProgressFromTheStart() const { return true; }
    virtual void OnTasksStarting() {}
    // Makes the task's helper and sets it going.
    virtual void StartHelper(const DownloadTaskInfo& task) = 0;
    virtual void RaiseDone(const DoneTaskTable& done) = 0;

    // The helper's events are static and outlive this component; a handler must not call into a dead one.
    void OnDestroy() override {
        Helper::onDownloadProgress.RemoveAll(this);
        Helper::onDownloaded.RemoveAll(this);
    }

  private:
    void StartCurrentTask() {
        if (completedTaskCounter >= static_cast<int>(tasks.size())) return;
        StartHelper(tasks[static_cast<size_t>(completedTaskCounter)]);
    }

    // Any helper's report completes the task in progress; one that comes when none is (the list is
    // done) has nothing to complete.
    void onDownloaded(const std::shared_ptr<engine::ContentBundle>& bundle) {
        if (completedTaskCounter >= static_cast<int>(tasks.size())) return;
        CompletedTask(bundle);
    }

    void CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle) {
        const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
        doneTaskList[task.bundleName] = std::make_shared<DoneTaskInfo>(task, bundle);
        ++completedTaskCounter;
        if (completedTaskCounter < static_cast<int>(tasks.size())) return StartCurrentTask();
        CompletedAllTasks();
    }

    void CompletedAllTasks() {
        ShowWidget(textProgress.get(), false);
        ShowWidget(slider.get(), false);
        RaiseDone(doneTaskList);
    }

    void onDownloadProgress(float progress) { ShowProgress(textProgress.get(), slider.get(), progress); }
};
