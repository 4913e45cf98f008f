// Loads one bundle file packaged with the app for the streaming loader, reports progress every
// frame, and reports the bundle and removes its own scene object once it is in.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class BundleRequest;
class ContentBundle;
}  // namespace engine

class VTLStreamingLoaderHelper : public engine::Component {
  public:
    static engine::Event<float> onDownloadProgress;
    static engine::Event<const std::shared_ptr<engine::ContentBundle>&> onDownloaded;

    std::shared_ptr<engine::BundleRequest> bundleLoadRequest;

    // A timed routine that the loader runs; a file that does not load is logged and never reported.
    engine::Routine LoadFromStreamingWithUrl(std::string url);

    // The packaged-files address of a bundle: GetStreamingAssetsPath() + "/AssetBundles/Android/" +
    // bundleName + ".hd".
    static std::string GetUrlFromStreaming(const std::string& bundleName);
    // The packaged-files folder as a file:// address (a desktop is neither a phone nor a console).
    static std::string GetStreamingAssetsPath();

  protected:
    void Update() override;

  private:
    void CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle);
};
