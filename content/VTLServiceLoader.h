// The foreground picture-bundle loader of the loading scene: after a one-second wait it checks
// the cache and the network, waits for the network while neither allows the download, then has
// the hosting loader fetch "firstload" and announces it with `onDownloadCompleteAllTasks`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/DoneTaskInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class ContentBundle;
class Slider;
class Text;
}  // namespace engine

class VTLNormalHostingLoader;

class VTLServiceLoader : public engine::Component {
  public:
    static const std::string GAME_FIRST_LOAD_IMAGES;
    static int VERSION;
    // Raised once per run, when the first bundle is in.
    static engine::Event<const DoneTaskTable&> onDownloadCompleteAllTasks;
    // How many of the latest debug lines `allLogs` keeps.
    static constexpr int DEBUG_TEXT_LINES = 12;

    DoneTaskTable doneTaskList;
    engine::Ref<engine::Text> textProgress;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Slider> slider;
    engine::Ref<VTLNormalHostingLoader> loader;
    engine::Ref<engine::Text> textDebugLog;
    std::string allLogs;
    int checkingInternetDelay = 0;

    // The bundle filed under "firstload"; none before `onDownloadCompleteAllTasks`.
    std::shared_ptr<engine::ContentBundle> GetGameImagesBundle() const;
    // Adds a line to `allLogs` (the latest DEBUG_TEXT_LINES only) and shows it in the debug widget.
    void SetDebugText(const std::string& text);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine StartRoutine();
    void InitLoader();
    void CheckCacheAndInternet();
    engine::Routine WaitingInternet(std::function<void()> callBack);
    void StartDownloading();
    void DoneLoadFromNormalHosting(const DoneTaskTable& doneTasks);
};
