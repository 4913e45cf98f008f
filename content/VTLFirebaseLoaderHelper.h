// Carries out one legacy cached download of a caller-supplied address for the Firebase loader, on
// a routine of its own that a pause of the application stops and a resume begins anew; reports
// progress every frame, then the bundle (none after a failure), and removes its own scene object.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class BundleRequest;
class ContentBundle;
}  // namespace engine

class VTLFirebaseLoaderHelper : public engine::Component {
  public:
    static engine::Event<float> onDownloadProgress;
    static engine::Event<const std::shared_ptr<engine::ContentBundle>&> onDownloaded;

    std::shared_ptr<engine::BundleRequest> download;
    engine::RoutineHandle loadDataAsync;
    std::string url;
    int version = 0;

    // Keeps the address and version and begins LoadFromFirebaseWithUrl on this helper.
    void LoadFromFirebase(const std::string& address, int bundleVersion);
    engine::Routine LoadFromFirebaseWithUrl(std::string address, int bundleVersion);

  protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    void CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle);
};
