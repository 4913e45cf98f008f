// Works through a list of download tasks for the foreground loader, one helper per task, shows
// their progress, and builds the bundle addresses from the asset host and the migration flag.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/DoneTaskInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class ContentBundle;
class Slider;
class Text;
}  // namespace engine

class VTLNormalHostingLoader : public engine::Component {
  public:
    static engine::Event<const DoneTaskTable&> DoneLoadFromNormalHosting;

    engine::Ref<engine::Text> textProgress;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Slider> slider;
    std::vector<DownloadTaskInfo> tasks;
    int completedTaskCounter = 0;
    DoneTaskTable doneTaskList;

    // Each reads the migration flag at the moment of the call.
    static std::string Get_BUNDLE_URL_FIRST_LOAD();
    static std::string Get_BUNDLE_URL_SECOND_LOAD();
    static std::string Get_BUNDLE_VERSION_URL();

    void InitLoaderWith(engine::Text* progress, engine::Text* description, engine::Slider* progressSlider);
    void StartTasks(std::vector<DownloadTaskInfo> taskList);

  protected:
    void OnDestroy() override;

  private:
    void StartCurrentTask();
    void OnDownloadProgress(float progress, const std::string& url);
    void OnDownloaded(const std::shared_ptr<engine::ContentBundle>& bundle, const std::string& url);
    void CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle);
    void CompletedAllTasks();
    bool IsCurrentTask(const std::string& url) const;
};
