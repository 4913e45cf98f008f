// The background loader of the second picture bundle ("images", levels 31 and up): starts at
// once, waits for the network at most once, and keeps `bundle` for the rest of the run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class ContentBundle;
}

class VTLServiceLoaderInBackground : public engine::Component {
  public:
    static const std::string GAME_SECOND_LOAD_IMAGES;

    // None until the second bundle has arrived.
    std::shared_ptr<engine::ContentBundle> bundle;
    int checkingInternetDelay = 0;

    std::shared_ptr<engine::ContentBundle> GetGameImagesBundle() const { return bundle; }

  protected:
    void Start() override { CheckAndStartDownloadSecondAssetsInBackground(); }
    void OnDestroy() override;

  private:
    void CheckAndStartDownloadSecondAssetsInBackground();
    engine::Routine WaitingInternet(std::function<void()> callBack);
    void StartTask();
    void OnDownloaded(const std::shared_ptr<engine::ContentBundle>& loaded, const std::string& url);
    void Unsubscribe();
};
