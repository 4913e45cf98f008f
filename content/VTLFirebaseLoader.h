// Works through a list of legacy cached downloads of caller-supplied addresses, one helper per task
// that runs its own download and handles application pauses, and shows their progress; a failed
// download is filed with no bundle. Nothing in the game uses it.
#pragma once

#include <memory>
#include <vector>

#include "content/DoneTaskInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class ContentBundle;
class Slider;
class Text;
}  // namespace engine

class VTLFirebaseLoader : public engine::Component {
  public:
    static engine::Event<const DoneTaskTable&> DoneLoadFromFirebase;

    engine::Ref<engine::Text> textProgress;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Slider> slider;
    std::vector<DownloadTaskInfo> tasks;
    // The index of the task in progress.
    int completedTaskCounter = 0;
    DoneTaskTable doneTaskList;

    void InitLoaderWith(engine::Text* progress, engine::Text* description, engine::Slider* progressSlider);
    void StartTasks(std::vector<DownloadTaskInfo> taskList);

  protected:
    void OnDestroy() override;

  private:
    void StartCurrentTask();
    void onDownloaded(const std::shared_ptr<engine::ContentBundle>& bundle);
    void CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle);
    void CompletedAllTasks();
    void onDownloadProgress(float progress);
};
