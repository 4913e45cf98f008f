// Carries out one legacy cached download (served from the bundle cache at an integer version, or
// downloaded and stored) for the cache loader, reports progress every frame, then reports the
// bundle, or none after a failure, and removes its own scene object.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class BundleRequest;
class ContentBundle;
}  // namespace engine

class VTLCacheLoaderHelper : public engine::Component {
  public:
    static engine::Event<float> onDownloadProgress;
    static engine::Event<const std::shared_ptr<engine::ContentBundle>&> onDownloaded;

    std::shared_ptr<engine::BundleRequest> download;

    // A timed routine that the loader runs.
    engine::Routine LoadFromCacheWithUrl(std::string url, int version);

  protected:
    void Update() override;

  private:
    void CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle);
};
